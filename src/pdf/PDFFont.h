#pragma once

#include "pdf/PDFObject.h"

// A font of the PDF writer, listed in a page's resources under its PostScript name. The
// program embeds no text, so no concrete font exists; the writer only lists and clears them.
class PDFFont : public PDFNumberedObject {
public:
    virtual QByteArray PostScriptName() const = 0;
};
