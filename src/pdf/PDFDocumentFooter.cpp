/*
 * Writes the trailer from values the cross-reference table sets while building its own code, the
 * object count and its start offset, so the table must be written first.
 */
#include "pdf/PDFDocumentFooter.h"

#include "framework/Exceptions.h"
#include "pdf/PDFDocumentCatalogObject.h"
#include "pdf/PDFDocumentCrossReferenceTable.h"
#include "pdf/PDFDocumentInfoObject.h"
#include "pdf/PDFUtil.h"

QByteArray PDFDocumentFooter::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    framework::CheckNotNil(XrefTable, "cross-reference table");
    framework::CheckNotNil(DocumentCatalogObject, "catalog");
    framework::CheckNotNil(DocumentInfoObject, "document information");
    const QByteArray& lf = PDFUtil::kLF;
    // /Size counts object 0 as well: 7 numbered objects give 8. /Root and /Info name their objects
    // by array index.
    return "trailer" + lf + "<< /Size " + PDFUtil::FStr(XrefTable->GetDocumentObjectCount() + 1, 3) +
           " /Root " + PDFUtil::FStr(DocumentCatalogObject->_GetObjectIndex(), 3) + " 0 R /Info " +
           PDFUtil::FStr(DocumentInfoObject->_GetObjectIndex(), 3) + " 0 R >>" + lf + "startxref" + lf +
           QByteArray::number(qlonglong(XrefTable->_GetByteOffset())) + lf + "%%EOF";
}

void PDFDocumentFooter::_ClearReferences() {
    DocumentCatalogObject.reset();
    DocumentInfoObject.reset();
    XrefTable.reset();
}
