/*
 * Copies the buffer's bytes into one labelled string, so later writes leave that string unchanged.
 */
#include "pdf/PDFBufferedStringWriter.h"

framework::EncodedString PDFBufferedStringWriter::DataString(int encoding) const {
    const int label = encoding == framework::TextEncoding::kNone ? framework::TextEncoding::kUTF8 : encoding;
    return {QByteArray(mBuffer.Data(), mBuffer.ByteLength()), label};
}
