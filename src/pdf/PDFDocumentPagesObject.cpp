/*
 * Writes the page tree as one flat node, so /Count is simply the number of kids. The pages must be
 * numbered and listed before this runs, and a null page raises an error.
 */
#include "pdf/PDFDocumentPagesObject.h"

#include "framework/Exceptions.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFResourcesDictionary.h"
#include "pdf/PDFUtil.h"

QByteArray PDFDocumentPagesObject::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    QByteArray code = ObjectNumber() + " 0 obj << /Type /Pages ";
    if (ResourcesDictionary)
        code += "/Resources " + Reference(*ResourcesDictionary) + " ";
    code += "/Kids [ ";
    for (const auto& page : Pages)
        code += Reference(*framework::CheckNotNil(page, "page")) + " ";
    return code + "] /Count " + PDFUtil::FStr(double(Pages.size()), 3) + " >> endobj" + PDFUtil::kLF;
}

// Releases this write's hold on the pages; the document keeps its own list.
void PDFDocumentPagesObject::_ClearReferences() {
    ResourcesDictionary.reset();
    Pages = {};
}
