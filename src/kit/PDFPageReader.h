#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

namespace Poppler {
class Document;
}

namespace framework {
class Graphics;
}

namespace kit {

// A PDF file opened to draw its pages as pictures, through poppler.
class PDFPageReader {
public:
    // Null when the file is not a PDF that can be read (or is locked by a password).
    static std::unique_ptr<PDFPageReader> Open(const QString& path);
    ~PDFPageReader();

    // The page's visible box in points; page counts from 1. Empty for a page that is not there.
    std::optional<QSizeF> CropBox(int page) const;

    // Renders the page onto the graphics, fitted to the box's size in pixels at (0, 0).
    void DrawPage(framework::Graphics& graphics, const QSizeF& box, int page) const;

private:
    explicit PDFPageReader(std::unique_ptr<Poppler::Document> document);
    std::unique_ptr<Poppler::Document> _document;
};

} // namespace kit
