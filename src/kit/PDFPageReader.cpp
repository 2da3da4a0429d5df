/*
 * Opens a PDF from bytes read into memory and renders single pages through poppler. An instance
 * exists only for a document that loaded and is not locked, so the page methods use _document
 * without a check. Callers count pages from 1 and poppler from 0, hence the page - 1.
 */
#include "kit/PDFPageReader.h"

#include "framework/FileRead.h"
#include "framework/Graphics.h"

#include <QPainter>
#include <poppler-qt6.h>

namespace kit {

namespace {

constexpr double kPointsPerInch = 72;

} // namespace

std::unique_ptr<PDFPageReader> PDFPageReader::Open(const QString& path) {
    // Read here rather than by the renderer, so that only a regular file is opened.
    const std::optional<QByteArray> bytes = framework::ReadRegularFile(path, framework::kMaxPictureFileBytes);
    if (!bytes)
        return nullptr;
    std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(*bytes);
    if (!document || document->isLocked())
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PDFPageReader>(new PDFPageReader(std::move(document)));
}

PDFPageReader::PDFPageReader(std::unique_ptr<Poppler::Document> document) : _document(std::move(document)) {}

// Defined here, where Poppler::Document is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PDFPageReader::~PDFPageReader() = default;

std::optional<QSizeF> PDFPageReader::CropBox(int page) const {
    if (page < 1 || page > _document->numPages())
        return std::nullopt;
    std::unique_ptr<Poppler::Page> pdfPage = _document->page(page - 1);
    if (!pdfPage)
        return std::nullopt;
    return pdfPage->pageSizeF();
}

void PDFPageReader::DrawPage(framework::Graphics& graphics, const QSizeF& box, int page) const {
    if (page < 1 || page > _document->numPages() || box.isEmpty())
        return;
    std::unique_ptr<Poppler::Page> pdfPage = _document->page(page - 1);
    if (!pdfPage)
        return;
    const QSizeF points = pdfPage->pageSizeF();
    if (points.isEmpty())
        return;
    _document->setRenderHint(Poppler::Document::Antialiasing, true);
    _document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    // Each axis has its own resolution, so the page is stretched to the box. A page of 600 x 800
    // points in a box of 1200 x 800 renders at 144 by 72 dpi.
    const double xDpi = kPointsPerInch * box.width() / points.width();
    const double yDpi = kPointsPerInch * box.height() / points.height();
    const QImage rendered = pdfPage->renderToImage(xDpi, yDpi);
    if (rendered.isNull())
        return;
    // The rendered image has whole pixels while the box may not, so it is drawn into the box's
    // rectangle rather than at its own size.
    graphics.Paint([&](QPainter& painter) { painter.drawImage(QRectF(QPointF(0, 0), box), rendered); });
}

} // namespace kit
