/*
 * Builds the table from the offsets the objects recorded while building their own code, so it has
 * to come after the last numbered object.
 */
#include "pdf/PDFDocumentCrossReferenceTable.h"

#include "framework/Exceptions.h"
#include "pdf/PDFDocumentException.h"
#include "pdf/PDFUtil.h"
#include "pdf/StringBuffer.h"

namespace {
// The largest offset ten decimal digits hold.
constexpr std::int64_t kLargestOffset = 9'999'999'999;
} // namespace

QByteArray PDFDocumentCrossReferenceTable::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    mDocumentObjectCount = 0;
    StringBuffer entries;
    // Object 0 is the head of the free list and belongs to no object in the array.
    entries.Append("0000000000 65535 f \n");
    framework::CheckNotNil(ObjectArray, "object array");
    for (const PDFObjectPtr& object : *ObjectArray) {
        if (!object)
            throw framework::NilObjectException(QStringLiteral("Nil object in the PDF object array"));
        // Header, table and trailer carry no number. A line's position is its object number, so
        // the others must stand in number order.
        if (object->_GetObjectIndex() == -1)
            continue;
        const std::int64_t offset = object->_GetByteOffset();
        if (offset < 0 || offset > kLargestOffset)
            throw PDFDocumentException(
                QStringLiteral("The PDF file is too large for its cross-reference table."), 12);
        // Offset 1234 becomes 0000001234; the padding keeps each line at 20 bytes.
        entries.Append(QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n");
        ++mDocumentObjectCount;
    }
    StringBuffer head;
    head.Append("xref" + PDFUtil::kLF + "0 " + PDFUtil::FStr(mDocumentObjectCount + 1, 3) + PDFUtil::kLF);
    head.Append(&entries);
    return head.ToString().bytes;
}
