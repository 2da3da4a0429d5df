#pragma once

#include "pdf/PDFObject.h"

#include <QByteArray>
#include <memory>

class PDFDocument;
class PDFWriteEventListener;
namespace framework {
class FolderItem;
class Writeable;
} // namespace framework

// Writes one document in one pass: every object appends itself to one array (its index is its
// number), each is asked in order for its code at the running byte offset, and every object
// drops its references at the end.
class PDFDocumentWriter {
public:
    PDFDocument* SourceDocument = nullptr;
    bool EmbedFonts = false;

    // Writes the file whole, through a temporary file renamed over it: False (and the file as
    // it was) when anything fails.
    bool WriteToFile(const framework::FolderItem& file, PDFWriteEventListener* listener);
    // The whole file into text; text is left as it was when the write fails.
    bool WriteToString(QByteArray& text, PDFWriteEventListener* listener);
    bool WriteDocument(framework::Writeable* destination, PDFWriteEventListener* listener);

    // Fills the array in place (the cross-reference table reads that very array), so that
    // what a failure leaves behind can still be cleared.
    void CreateObjectArray(PDFObjectArray& objects);
    void DeleteObjectArray(PDFObjectArray& objects);

private:
    bool Compress = false;
    bool CombinePageResources = false;
};
