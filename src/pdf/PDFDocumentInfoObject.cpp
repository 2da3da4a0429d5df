/*
 * Takes the document's texts at construction and writes the non-empty ones as the information
 * dictionary, so later changes to the document do not reach it.
 */
#include "pdf/PDFDocumentInfoObject.h"

#include "pdf/PDFDocument.h"
#include "pdf/PDFUtil.h"

#include <QDateTime>

PDFDocumentInfoObject::PDFDocumentInfoObject(const PDFDocument* document) {
    if (!document)
        return;
    mDocumentTitle = document->Title;
    mDocumentAuthor = document->Author;
    mDocumentSubject = document->Subject;
    mDocumentKeywords = document->Keywords;
    mDocumentCreator = document->CreatorApp;
    mDocumentProducer = document->ProducerApp.isEmpty() ? document->CreatorApp : document->ProducerApp;
}

QByteArray PDFDocumentInfoObject::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    // Local time without a zone, read once so that both dates agree.
    const QByteArray moment =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    QByteArray code =
        ObjectNumber() + " 0 obj << /CreationDate (D:" + moment + ") /ModDate (D:" + moment + ") ";
    const std::pair<const char*, const QString*> entries[] = {
        {"/Title (", &mDocumentTitle},     {"/Author (", &mDocumentAuthor},
        {"/Subject (", &mDocumentSubject}, {"/Keywords (", &mDocumentKeywords},
        {"/Creator (", &mDocumentCreator}, {"/Producer (", &mDocumentProducer},
    };
    // Each key brings the opening parenthesis and the loop adds the closing one. The text between
    // goes through EncodeStringForPDF, because a stray parenthesis or backslash would break the
    // PDF string.
    for (const auto& [key, text] : entries) {
        if (!text->isEmpty())
            code += key + PDFUtil::EncodeStringForPDF(*text) + ") ";
    }
    return code + ">> endobj" + PDFUtil::kLF;
}
