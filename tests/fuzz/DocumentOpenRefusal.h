#pragma once

#include "canvas/qnDocumentMemory.h"
#include "framework/Exceptions.h"

// What the document-open fuzz target lets pass: the errors the canvas's open raises for a file
// it cannot read, each with its reason for the user. Every other error, a nil object, an index
// out of bounds or a value of the wrong type among them, is a fault of the program and leaves
// here, so that the run stops on it.
namespace fuzzsupport {

// Runs open and answers what it answers; false when it raised a refusal of the file.
template <typename Open> bool OpenRefusingUnreadableFiles(Open&& open) {
    try {
        return open();
    } catch (const framework::IOException&) {
    } catch (const framework::XmlException&) {
    } catch (const qnDocumentMemory::TooLargeException&) {
    }
    return false;
}

} // namespace fuzzsupport
