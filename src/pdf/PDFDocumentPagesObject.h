#pragma once

#include "pdf/PDFObject.h"

class PDFPage;

// The root of the page tree, object 2: the kids of one write, in document order.
class PDFDocumentPagesObject : public PDFNumberedObject {
public:
    std::vector<std::shared_ptr<PDFPage>> Pages;
    // Resources shared by all pages; null unless set.
    std::shared_ptr<PDFResourcesDictionary> ResourcesDictionary;

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override {
        mObjectIndex = AppendTo(objects);
    }
    void _ClearReferences() override;
};
