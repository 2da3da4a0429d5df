/*
 * Formats object numbers with FStr, which prints index 12 as "12", without decimals.
 */
#include "pdf/PDFObject.h"

#include "pdf/PDFUtil.h"

QByteArray PDFNumberedObject::ObjectNumber() const {
    return PDFUtil::FStr(mObjectIndex, 3);
}

QByteArray PDFNumberedObject::Reference(const PDFObject& object) {
    return PDFUtil::FStr(object._GetObjectIndex(), 3) + " 0 R";
}
