#pragma once

#include "framework/XmlNode.h"

// How deep a reader follows nested elements of a file before it gives up with an
// XmlException; nothing the program writes comes near it.
constexpr int kHwMaxXmlDepth = 1000;

// An object that writes its state into one XML element and reads it back from one.
class HwXmlReadable {
public:
    virtual ~HwXmlReadable() = default;

    // Takes the object's state from element; nothing happens when element is nil.
    virtual void XmlLoad(const framework::XmlNodePtr& element) = 0;
    // Writes the object's state into element, which the caller has created in a document.
    virtual void XmlSave(const framework::XmlNodePtr& element) = 0;
};
