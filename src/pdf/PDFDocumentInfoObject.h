#pragma once

#include "pdf/PDFObject.h"

#include <QString>

class PDFDocument;

// The document information dictionary, the last numbered object: the dates of the write and
// the document's title, author, subject, keywords, creator and producer.
class PDFDocumentInfoObject : public PDFNumberedObject {
public:
    // Copies the document's texts; the producer falls back to the creator. Nil copies nothing.
    explicit PDFDocumentInfoObject(const PDFDocument* document = nullptr);

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) override {
        mObjectIndex = AppendTo(objects);
    }
    void _ClearReferences() override {}

private:
    QString mDocumentAuthor;
    QString mDocumentTitle;
    QString mDocumentSubject;
    QString mDocumentKeywords;
    QString mDocumentCreator;
    QString mDocumentProducer;
};
