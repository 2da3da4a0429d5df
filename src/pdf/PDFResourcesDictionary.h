#pragma once

#include "pdf/PDFObject.h"

#include <optional>

class PDFFont;
class PDFXObject;

// A page's resources: the XObjects its code names XObj0, XObj1, ... by their position here,
// and its fonts.
class PDFResourcesDictionary : public PDFNumberedObject {
public:
    PDFResourcesDictionary();

    std::vector<std::shared_ptr<PDFXObject>> XObjects;
    // Absent after the references are cleared.
    std::optional<std::vector<std::shared_ptr<PDFFont>>> Fonts;

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override {
        mObjectIndex = AppendTo(objects);
    }
    void _ClearReferences() override;
};
