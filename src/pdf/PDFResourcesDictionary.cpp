/*
 * Writes the dictionary through which a page's code finds its XObjects and fonts. Entries are
 * named while the code is made, so the order of XObjects must not change once drawing code has
 * been built from it.
 */
#include "pdf/PDFResourcesDictionary.h"

#include "framework/Exceptions.h"
#include "pdf/PDFFont.h"
#include "pdf/PDFUtil.h"
#include "pdf/PDFXObject.h"
#include "pdf/StringBuffer.h"

PDFResourcesDictionary::PDFResourcesDictionary() : Fonts(std::vector<std::shared_ptr<PDFFont>>{}) {}

QByteArray PDFResourcesDictionary::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    StringBuffer code;
    code.Append(ObjectNumber() + " 0 obj << /ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ] ");
    if (!XObjects.empty()) {
        StringBuffer entries;
        // The name uses the position in the list, the reference the object number, so each XObject
        // must have been added before.
        for (size_t i = 0; i < XObjects.size(); ++i)
            entries.Append("/XObj" + QByteArray::number(qulonglong(i)) + " " + Reference(*XObjects[i]) + " ");
        code.Append("/XObject << ");
        code.Append(&entries);
        code.Append(">> ");
    }
    // Fonts has no value after _ClearReferences, hence the test before the list is read.
    if (Fonts && !Fonts->empty()) {
        code.Append("/Font << ");
        for (const auto& font : *Fonts)
            code.Append("/" + font->PostScriptName() + " " + Reference(*font) + " ");
        code.Append(">> ");
    }
    code.Append(">> endobj" + PDFUtil::kLF);
    return code.ToString().bytes;
}

void PDFResourcesDictionary::_ClearReferences() {
    Fonts.reset();
    XObjects = {};
}
