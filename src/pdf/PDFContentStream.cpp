/*
 * Wraps the drawing code as one numbered stream object, with /Length counting the bytes of Content
 * alone.
 */
#include "pdf/PDFContentStream.h"

#include "pdf/PDFUtil.h"

QByteArray PDFContentStream::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    const QByteArray& lf = PDFUtil::kLF;
    return ObjectNumber() + " 0 obj << /Length " + QByteArray::number(Content.size()) + " >>" + lf +
           "stream" + lf + Content + "endstream" + lf + "endobj" + lf;
}
