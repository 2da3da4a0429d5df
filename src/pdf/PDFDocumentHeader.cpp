/*
 * Emits fixed bytes: nine for the version line, six for the comment.
 */
#include "pdf/PDFDocumentHeader.h"

QByteArray PDFDocumentHeader::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    return QByteArray("%PDF-1.5\n%\x82\x9D\xF3\xC7\n", 15);
}
