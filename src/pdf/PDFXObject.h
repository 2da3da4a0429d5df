#pragma once

#include "pdf/PDFObject.h"

// The base of the XObject kinds. It keeps the numbering (an XObject reached twice keeps its
// one number) and leaves the code, the matching and the clearing to the kind.
class PDFXObject : public PDFNumberedObject {
public:
    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage* info) override;
    void _ClearReferences() override { Event_ClearReferences(); }
    // Whether the two stand for the same XObject.
    bool Matches(const PDFXObject& other) const { return Event_DoesMatch(other); }

protected:
    virtual QByteArray Event_GetPDFCode() { return {}; }
    // True when the kind numbered itself.
    virtual bool Event_SubOverrideAddPDFObjects(PDFObjectArray&) { return false; }
    virtual void Event_ClearReferences() {}
    virtual bool Event_DoesMatch(const PDFXObject&) const { return false; }
};
