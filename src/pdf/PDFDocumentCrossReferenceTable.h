#pragma once

#include "pdf/PDFObject.h"

// The classic cross-reference table: one subsection from object 0, one 20-byte line per
// numbered object with its byte offset.
class PDFDocumentCrossReferenceTable : public PDFObject {
public:
    // The writer's own array, not a copy; dropped after the write.
    const PDFObjectArray* ObjectArray = nullptr;

    // PDFDocumentException when an offset does not fit the table's ten digits.
    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override { AppendTo(objects); }
    std::int32_t _GetObjectIndex() const override { return -1; }
    std::int64_t _GetByteOffset() const override { return mByteOffset; }
    void _ClearReferences() override { ObjectArray = nullptr; }
    // The numbered objects counted by the last code built.
    std::int32_t GetDocumentObjectCount() const { return mDocumentObjectCount; }

private:
    std::int64_t mByteOffset = 0;
    std::int32_t mDocumentObjectCount = 0;
};
