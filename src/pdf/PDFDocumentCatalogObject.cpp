/*
 * Writes the catalog from the numbers the page tree and outline took on joining the object array,
 * so numbering must come first.
 */
#include "pdf/PDFDocumentCatalogObject.h"

#include "framework/Exceptions.h"
#include "pdf/PDFDocumentOutlineNode.h"
#include "pdf/PDFDocumentPagesObject.h"
#include "pdf/PDFUtil.h"

QByteArray PDFDocumentCatalogObject::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    framework::CheckNotNil(PagesObject, "page tree");
    QByteArray code = ObjectNumber() + " 0 obj << /Type /Catalog /Pages " + Reference(*PagesObject) + " ";
    // Null when neither the outline root nor the document had a title.
    if (OutlinesObject)
        code += "/Outlines " + Reference(*OutlinesObject) + " ";
    return code + ">> endobj" + PDFUtil::kLF;
}

void PDFDocumentCatalogObject::_ClearReferences() {
    OutlinesObject.reset();
    PagesObject.reset();
}
