#pragma once

#include "pdf/PDFObject.h"

// A page's content stream: its drawing code, written unchanged.
class PDFContentStream : public PDFNumberedObject {
public:
    QByteArray Content;

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override {
        mObjectIndex = AppendTo(objects);
    }
    void _ClearReferences() override {}
};
