#pragma once

#include "pdf/PDFObject.h"

class PDFDocumentOutlineNode;

// The document catalog, object 1: names the page tree and, when there is one, the outline.
class PDFDocumentCatalogObject : public PDFNumberedObject {
public:
    std::shared_ptr<PDFDocumentPagesObject> PagesObject;
    std::shared_ptr<PDFDocumentOutlineNode> OutlinesObject;

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override {
        mObjectIndex = AppendTo(objects);
    }
    void _ClearReferences() override;
};
