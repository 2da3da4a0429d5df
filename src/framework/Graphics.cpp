/*
 * Draws shapes, text and pictures either into a Picture's image or through a shared painter
 * already open on a device. The drawing methods hand a lambda to StrokeOrFill, which selects the
 * target, sets the clip, moves the origin and runs the lambda, so lambdas work in surface
 * coordinates. Bounds and clip limit are held in target pixels. Limited derives further surfaces
 * that copy the settings and can only narrow the clip.
 */
#include "framework/Graphics.h"

#include "framework/FontMap.h"
#include "framework/Picture.h"
#include "framework/TextWidths.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>

namespace framework {

namespace {

constexpr double kDefaultTextSize = 12;

// The lines a text is drawn in: split at line ends, each wrapped at wrapWidth when above 0.
QStringList LayoutLines(const QFont& font, const QString& text, int wrapWidth) {
    // The pair stands first in the pattern so that it counts as one line end: "a\r\nb" gives two
    // lines, not three.
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(lineEnds)) {
        // An empty paragraph still adds one empty line, so blank lines keep their height.
        if (wrapWidth <= 0 || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what breaks the line, so it must come before the start and
            // length are read.
            line.setLineWidth(wrapWidth);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

// Holds a plain pointer: the picture must outlive a surface made this way.
Graphics::Graphics(Picture& target) : Graphics(&target, QRect(0, 0, target.Width(), target.Height())) {}

Graphics::Graphics(Picture* target, const QRect& bounds)
    : _target(target), _bounds(bounds), _clipLimit(bounds) {}

std::shared_ptr<Graphics> Graphics::OnPainter(std::shared_ptr<QPainter> painter, int width, int height) {
    auto g = std::shared_ptr<Graphics>(
        new Graphics(nullptr, QRect(0, 0, std::max(width, 0), std::max(height, 0))));
    g->_painter = std::move(painter);
    return g;
}

std::shared_ptr<Graphics> Graphics::Clip(int x, int y, int width, int height) const {
    // The origin adds up through nested clips: Clip(10, 5, ...) on a surface at (100, 50) starts
    // at (110, 55). Negative sizes become 0.
    const QRect wanted(_bounds.x() + x, _bounds.y() + y, std::max(width, 0), std::max(height, 0));
    return Limited(wanted, wanted);
}

std::shared_ptr<Graphics> Graphics::Within(int x, int y, int width, int height) const {
    // Only the limit changes; the bounds, and so Width, Height and the origin, remain those of
    // this surface.
    return Limited(_bounds, QRect(_bounds.x() + x, _bounds.y() + y, std::max(width, 0), std::max(height, 0)));
}

std::shared_ptr<Graphics> Graphics::Limited(const QRect& bounds, const QRect& limit) const {
    auto clip = std::shared_ptr<Graphics>(new Graphics(_target, bounds));
    clip->_painter = _painter;
    // A derived surface shares ownership of the picture when a shared_ptr owns it; otherwise the
    // lock gives null and the caller must keep the picture alive.
    if (_target)
        clip->_keepAlive = _keepAlive ? _keepAlive : _target->weak_from_this().lock();
    clip->_clipLimit = _clipLimit.intersected(limit);
    // Settings are copied, so later changes on either surface do not reach the other. A new
    // setting must be added here too.
    clip->_foreColor = _foreColor;
    clip->_penWidth = _penWidth;
    clip->_penHeight = _penHeight;
    clip->_textFont = _textFont;
    clip->_textSize = _textSize;
    clip->_bold = _bold;
    clip->_italic = _italic;
    clip->_underline = _underline;
    return clip;
}

QFont Graphics::Font() const {
    QFont font(InstalledFontFamily(_textFont));
    // A size of 0 or less means the default. Others are rounded to whole pixels, at least 1, as Qt
    // rejects a pixel size of 0: 12.5 becomes 13 and 0.3 becomes 1.
    const double size = _textSize > 0 ? _textSize : kDefaultTextSize;
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(_bold);
    font.setItalic(_italic);
    font.setUnderline(_underline);
    return font;
}

void Graphics::StrokeOrFill(const std::function<void(QPainter&)>& draw, bool antialias) {
    if (_painter) {
        QPainter& painter = *_painter;
        // The painter is shared with other surfaces, so its clip, origin, pen and brush are put
        // back after each drawing.
        painter.save();
        // The clip is in target pixels and has to be set before the translation, which would
        // otherwise shift it by the origin.
        painter.setClipRect(_clipLimit);
        painter.translate(_bounds.topLeft());
        painter.setRenderHint(QPainter::Antialiasing, antialias);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        draw(painter);
        painter.restore();
        return;
    }
    // This painter lives for one call only, so the image is free again for the next drawing when
    // the call returns.
    QPainter painter(&_target->MutableImage());
    painter.setClipRect(_clipLimit);
    painter.translate(_bounds.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    draw(painter);
}

void Graphics::FillRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    StrokeOrFill([&](QPainter& p) { p.fillRect(QRect(x, y, width, height), PaintColour()); }, false);
}

void Graphics::DrawRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    // The pen is capped at the rectangle's size so that a thick one cannot spill out: pen 5 on a
    // width of 3 fills 3.
    const int across = std::min(_penWidth, width);
    const int down = std::min(_penHeight, height);
    StrokeOrFill(
        [&](QPainter& p) {
            const QColor colour = PaintColour();
            p.fillRect(QRect(x, y, width, down), colour);
            p.fillRect(QRect(x, y + height - down, width, down), colour);
            p.fillRect(QRect(x, y, across, height), colour);
            p.fillRect(QRect(x + width - across, y, across, height), colour);
        },
        false);
}

void Graphics::ClearRect(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    StrokeOrFill([&](QPainter& p) { p.fillRect(QRect(x, y, width, height), Qt::white); }, false);
}

void Graphics::FillOval(int x, int y, int width, int height) {
    StrokeOrFill(
        [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(PaintColour());
            p.drawEllipse(QRectF(x, y, width, height));
        },
        true);
}

void Graphics::DrawOval(int x, int y, int width, int height) {
    StrokeOrFill(
        [&](QPainter& p) {
            // Qt centres a stroke on its path, so the path moves in by half the pen. With pen 2
            // and width 10 the ellipse is 8 wide from x + 1, and its ink spans x to x + 10.
            const double inset = _penWidth / 2.0;
            p.setPen(QPen(PaintColour(), _penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(x + inset, y + inset, width - _penWidth, height - _penWidth));
        },
        true);
}

void Graphics::FillRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight) {
    StrokeOrFill(
        [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(PaintColour());
            // The oval sizes are full corner diameters, while Qt takes radii.
            p.drawRoundedRect(QRectF(x, y, width, height), ovalWidth / 2.0, ovalHeight / 2.0);
        },
        true);
}

void Graphics::DrawRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight) {
    StrokeOrFill(
        [&](QPainter& p) {
            const double inset = _penWidth / 2.0;
            p.setPen(QPen(PaintColour(), _penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(x + inset, y + inset, width - _penWidth, height - _penWidth),
                              ovalWidth / 2.0, ovalHeight / 2.0);
        },
        true);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    StrokeOrFill(
        [&](QPainter& p) {
            QPen pen(PaintColour(), _penWidth);
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            // Half a pixel moves the ends to pixel centres, and the square caps fill out the end
            // pixels: with pen 1, x from 2 to 5 covers pixels 2 to 5 inclusive.
            p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        },
        true);
}

void Graphics::FillPolygon(const QPolygonF& points) {
    StrokeOrFill(
        [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(PaintColour());
            p.drawPolygon(points);
        },
        true);
}

void Graphics::DrawPolygon(const QPolygonF& points) {
    StrokeOrFill(
        [&](QPainter& p) {
            // The points are the middle of the stroke, so unlike DrawRect and DrawOval half the
            // pen falls outside the shape.
            p.setPen(QPen(PaintColour(), _penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(points);
        },
        true);
}

void Graphics::DrawPicture(const Picture& picture, int destX, int destY, int destWidth, int destHeight,
                           int sourceX, int sourceY, int sourceWidth, int sourceHeight) {
    const int sw = sourceWidth == kNaturalSize ? picture.Width() : sourceWidth;
    const int sh = sourceHeight == kNaturalSize ? picture.Height() : sourceHeight;
    // A natural destination size is that of the whole picture, not of the source rectangle: a
    // source 20 wide from a picture 100 wide is stretched five times.
    const int dw = destWidth == kNaturalSize ? picture.Width() : destWidth;
    const int dh = destHeight == kNaturalSize ? picture.Height() : destHeight;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
        return;
    // Only the part of the source rectangle that lies on the picture is drawn, at the place
    // and scale the whole rectangle would have.
    const QRect source(sourceX, sourceY, sw, sh);
    const QRect present = source.intersected(QRect(0, 0, picture.Width(), picture.Height()));
    if (present.isEmpty())
        return;
    // The scale comes from the whole source rectangle, not the present part. With sourceX -10, sw
    // 20 and dw 40 the scale is 2, and the 10 present columns land at destX + 20, 20 wide.
    const double scaleX = double(dw) / sw;
    const double scaleY = double(dh) / sh;
    const QImage composite = picture.Composite();
    const bool scaled = dw != sw || dh != sh;
    // One axis below half is enough: from 100 wide, 49 takes this way and 50 does not. The source
    // must lie fully on the picture, because the result fills the whole destination.
    if ((2 * dw < sw || 2 * dh < sh) && present == source) {
        // Made smaller than half: by area, so that thin lines and text strokes keep their share
        // of ink. The filter of neighbouring pixels below reaches every source pixel down to
        // half the size, and passes over more and more of them under it.
        const QImage whole = present == composite.rect() ? composite : composite.copy(present);
        const QImage smaller = whole.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        StrokeOrFill([&](QPainter& p) { p.drawImage(QPoint(destX, destY), smaller); }, false);
        return;
    }
    StrokeOrFill(
        [&](QPainter& p) {
            if (!scaled) {
                p.drawImage(QPoint(destX + present.x() - sourceX, destY + present.y() - sourceY), composite,
                            present);
                return;
            }
            const QRectF target(destX + (present.x() - sourceX) * scaleX,
                                destY + (present.y() - sourceY) * scaleY, present.width() * scaleX,
                                present.height() * scaleY);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // Cutting the part out first leaves the smoothing filter no pixels beyond its edges to
            // blend in.
            p.drawImage(target, composite.copy(present));
        },
        false);
}

double Graphics::StringWidth(const QString& text) const {
    const QPaintDevice* device = _painter ? _painter->device() : &_target->Plane();
    // The size follows the same rule as in Font(), and the two must change together: this key
    // describes the font that the lambda measures.
    const double size = _textSize > 0 ? _textSize : kDefaultTextSize;
    const TextWidths::Font font{_textFont,
                                std::max(1, int(std::lround(size))),
                                _bold,
                                _italic,
                                _underline,
                                device->logicalDpiX(),
                                device->logicalDpiY()};
    return TextWidths::Width(font, text,
                             [&] { return QFontMetricsF(Font(), device).horizontalAdvance(text); });
}

int Graphics::StringHeight(const QString& text, int wrapWidth) const {
    const QFont font = Font();
    const QFontMetricsF metrics(font);
    // Rounding comes after the multiplication, so fractions add up: 3 lines of 14.4 give 43, not
    // 42. Empty text counts as one line.
    return int(std::lround(LayoutLines(font, text, wrapWidth).size() * metrics.lineSpacing()));
}

double Graphics::TextAscent() const {
    return QFontMetricsF(Font()).ascent();
}

double Graphics::TextHeight() const {
    return QFontMetricsF(Font()).height();
}

void Graphics::DrawString(const QString& text, double x, double y, int wrapWidth, bool condense) {
    const QFont font = Font();
    const QFontMetricsF metrics(font);
    QStringList lines;
    // Condensing cuts each line on its own, so the text keeps its line count. Without a wrap width
    // the flag has no effect.
    if (condense && wrapWidth > 0) {
        for (const QString& line : LayoutLines(font, text, 0))
            lines << metrics.elidedText(line, Qt::ElideRight, wrapWidth);
    } else {
        lines = LayoutLines(font, text, wrapWidth);
    }
    StrokeOrFill(
        [&](QPainter& p) {
            p.setFont(font);
            p.setPen(PaintColour());
            // The y given is a baseline, not a top edge; a caller that knows the top adds
            // TextAscent.
            double baseline = y;
            for (const QString& line : lines) {
                p.drawText(QPointF(x, baseline), line);
                baseline += metrics.lineSpacing();
            }
        },
        true);
}

void Graphics::Paint(const std::function<void(QPainter&)>& draw) {
    // The painter is valid only during the call, so draw must not keep it.
    StrokeOrFill(draw, true);
}

} // namespace framework
