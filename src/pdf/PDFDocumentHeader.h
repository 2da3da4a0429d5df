#pragma once

#include "pdf/PDFObject.h"

// The first bytes of the file: the version line and a comment marking the file as binary.
class PDFDocumentHeader : public PDFObject {
public:
    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override { AppendTo(objects); }
    std::int32_t _GetObjectIndex() const override { return -1; }
    std::int64_t _GetByteOffset() const override { return mByteOffset; }
    void _ClearReferences() override {}

private:
    std::int64_t mByteOffset = 0;
};
