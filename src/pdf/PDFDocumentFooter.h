#pragma once

#include "pdf/PDFObject.h"

class PDFDocumentCrossReferenceTable;
class PDFDocumentInfoObject;
class PDFDocumentCatalogObject;

// The trailer, the file's last bytes: the size, the root and information objects, and where
// the cross-reference table starts.
class PDFDocumentFooter : public PDFObject {
public:
    std::shared_ptr<PDFDocumentCrossReferenceTable> XrefTable;
    std::shared_ptr<PDFDocumentInfoObject> DocumentInfoObject;
    std::shared_ptr<PDFDocumentCatalogObject> DocumentCatalogObject;

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override { AppendTo(objects); }
    std::int32_t _GetObjectIndex() const override { return -1; }
    std::int64_t _GetByteOffset() const override { return mByteOffset; }
    void _ClearReferences() override;

private:
    std::int64_t mByteOffset = 0;
};
