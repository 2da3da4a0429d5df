/*
 * Numbers an XObject on its first visit unless the kind does so, and records its offset before
 * emitting code.
 */
#include "pdf/PDFXObject.h"

QByteArray PDFXObject::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    return Event_GetPDFCode();
}

void PDFXObject::_AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) {
    if (mObjectIndex >= 1)
        return;
    if (!Event_SubOverrideAddPDFObjects(objects))
        mObjectIndex = AppendTo(objects);
}
