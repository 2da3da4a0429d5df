/*
 * Keeps the ordered page list and hands the document to a fresh PDFDocumentWriter for each save.
 * The writer holds a plain pointer to this document and walks its pages and outline, so neither
 * may change until the call returns. Page positions are zero-based, and a bad one throws before
 * the list is touched.
 */
#include "pdf/PDFDocument.h"

#include "framework/Exceptions.h"
#include "framework/Thread.h"
#include "pdf/PDFDocumentOutlineNode.h"
#include "pdf/PDFDocumentWriter.h"
#include "pdf/PDFPage.h"

#include <algorithm>

// The root starts without a title; the writer leaves the outline out unless the root or the
// document has one.
PDFDocument::PDFDocument() : Outline(std::make_shared<PDFDocumentOutlineNode>()) {}

bool PDFDocument::SavePDF(const framework::FolderItem& file) {
    PDFDocumentWriter writer;
    writer.SourceDocument = this;
    return writer.WriteToFile(file, nullptr);
}

QByteArray PDFDocument::GeneratePDFCode() {
    PDFDocumentWriter writer;
    writer.SourceDocument = this;
    QByteArray text;
    return writer.WriteToString(text, nullptr) ? text : QByteArray();
}

// An index equal to PageCount() is valid: with 3 pages, 3 appends and 4 throws.
void PDFDocument::InsertPage(std::int32_t index, const std::shared_ptr<PDFPage>& page) {
    if (index < 0 || index > PageCount())
        throw framework::OutOfBoundsException();
    mPages.insert(mPages.begin() + index, page);
}

void PDFDocument::RemovePage(std::int32_t index) {
    if (index < 0 || index >= PageCount())
        throw framework::OutOfBoundsException();
    mPages.erase(mPages.begin() + index);
}

// Pages match by pointer, and just the first match goes; an unlisted page changes nothing.
void PDFDocument::RemovePage(const std::shared_ptr<PDFPage>& page) {
    const std::int32_t index = PageIndex(page);
    if (index >= 0)
        RemovePage(index);
}

std::shared_ptr<PDFPage> PDFDocument::Page(std::int32_t index) const {
    if (index < 0 || index >= PageCount())
        throw framework::OutOfBoundsException();
    return mPages[size_t(index)];
}

std::int32_t PDFDocument::PageIndex(const std::shared_ptr<PDFPage>& page) const {
    const auto found = std::find(mPages.begin(), mPages.end(), page);
    return found == mPages.end() ? -1 : std::int32_t(found - mPages.begin());
}

void PDFDocument::AppendPages(const std::vector<std::shared_ptr<PDFPage>>& pages) {
    for (const auto& page : pages) {
        AppendPage(page);
        framework::LoopYield();
    }
}
