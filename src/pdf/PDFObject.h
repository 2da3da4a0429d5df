#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

class PDFObject;
class PDFDocumentPagesObject;
class PDFResourcesDictionary;

using PDFObjectPtr = std::shared_ptr<PDFObject>;
// The objects of one write; an object's number is its index here.
using PDFObjectArray = std::vector<PDFObjectPtr>;

// The context the writer hands to every page while it builds the object array.
struct PDFDocumentInfoForPDFPage {
    std::shared_ptr<PDFResourcesDictionary> ResourcesObject; // shared by all pages; null: each its own
    std::shared_ptr<PDFDocumentPagesObject> PagesObject;     // the page tree root, every page's parent
    bool EmbedFonts = false;
    bool Compress = false;
};

// One object of a PDF file. A write appends every object to one array (its number is its
// index there), asks each in array order for its code with the byte offset the code starts at,
// and at the end tells each to drop the references the write hung on it. Offsets are 64-bit:
// a file may grow beyond 2 GiB.
class PDFObject : public std::enable_shared_from_this<PDFObject> {
public:
    virtual ~PDFObject() = default;

    // Keeps the offset and returns the object's complete code.
    virtual QByteArray _GetPDFCode(std::int64_t byteOffset) = 0;
    // Appends the object (and the objects it owns) to the array, keeping its number.
    virtual void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage* info) = 0;
    // The object number; -1 for the header, the cross-reference table and the trailer.
    virtual std::int32_t _GetObjectIndex() const = 0;
    virtual std::int64_t _GetByteOffset() const = 0;
    virtual void _ClearReferences() = 0;

protected:
    // Appends this object and answers its number, the array's last index.
    std::int32_t AppendTo(PDFObjectArray& objects) {
        objects.push_back(shared_from_this());
        return std::int32_t(objects.size() - 1);
    }
};

// An object that carries a number and an offset, as most do.
class PDFNumberedObject : public PDFObject {
public:
    std::int32_t _GetObjectIndex() const override { return mObjectIndex; }
    std::int64_t _GetByteOffset() const override { return mByteOffset; }

protected:
    // "n 0 obj" begins a numbered object's code; "n 0 R" refers to one.
    QByteArray ObjectNumber() const;
    static QByteArray Reference(const PDFObject& object);

    std::int32_t mObjectIndex = 0;
    std::int64_t mByteOffset = 0;
};
