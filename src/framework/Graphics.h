#pragma once

#include "framework/Color.h"

#include <QFont>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;

namespace framework {

class Picture;

// In the eight values that place a picture, a width or height of kNaturalSize means the
// source's own width or height.
inline constexpr int kNaturalSize = -10000;

// A drawing surface on a picture (or on a picture's mask): fore colour, pen, text settings,
// shapes, pictures and text, in whole-pixel coordinates from the top left. Text sizes are pixel
// sizes. A Clip is a further surface on the same picture with its own origin and bounds.
class Graphics {
public:
    explicit Graphics(Picture& target);
    // A surface of width x height device pixels drawn through a painter that is already open
    // on a device (a printed page). The painter is shared by the surface's clips and ends
    // when the last of them goes.
    static std::shared_ptr<Graphics> OnPainter(std::shared_ptr<QPainter> painter, int width, int height);

    int Width() const { return _bounds.width(); }
    int Height() const { return _bounds.height(); }

    // A surface on the same picture whose origin is (x, y) of this one and whose drawing stays
    // inside width x height and inside this surface. It starts with this surface's settings.
    std::shared_ptr<Graphics> Clip(int x, int y, int width, int height) const;
    // A surface on the same picture with this one's origin whose drawing stays inside the
    // rectangle (in this surface's coordinates): what it draws lands on the very pixels this
    // surface would give it.
    std::shared_ptr<Graphics> Within(int x, int y, int width, int height) const;

    Color ForeColor() const { return _foreColor; }
    void SetForeColor(const Color& colour) { _foreColor = colour; }
    int PenWidth() const { return _penWidth; }
    void SetPenWidth(int width) { _penWidth = width < 1 ? 1 : width; }
    int PenHeight() const { return _penHeight; }
    void SetPenHeight(int height) { _penHeight = height < 1 ? 1 : height; }

    QString TextFont() const { return _textFont; }
    void SetTextFont(const QString& name) { _textFont = name; }
    // 0 stands for the default size, 12 pixels.
    double TextSize() const { return _textSize; }
    void SetTextSize(double size) { _textSize = size; }
    bool Bold() const { return _bold; }
    void SetBold(bool on) { _bold = on; }
    bool Italic() const { return _italic; }
    void SetItalic(bool on) { _italic = on; }
    bool Underline() const { return _underline; }
    void SetUnderline(bool on) { _underline = on; }
    // The font text is drawn and measured in: the installed family standing for TextFont.
    QFont Font() const;

    void FillRect(int x, int y, int width, int height);
    // The outline, PenWidth wide, inside the rectangle.
    void DrawRect(int x, int y, int width, int height);
    // Paints the rectangle white.
    void ClearRect(int x, int y, int width, int height);
    void FillOval(int x, int y, int width, int height);
    void DrawOval(int x, int y, int width, int height);
    void FillRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight);
    void DrawRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight);
    void DrawLine(int x1, int y1, int x2, int y2);
    void FillPolygon(const QPolygonF& points);
    void DrawPolygon(const QPolygonF& points);

    // Draws the source rectangle of the picture, seen through its mask, stretched onto the
    // destination rectangle. Sizes of kNaturalSize take the source's own size.
    void DrawPicture(const Picture& picture, int destX, int destY, int destWidth = kNaturalSize,
                     int destHeight = kNaturalSize, int sourceX = 0, int sourceY = 0,
                     int sourceWidth = kNaturalSize, int sourceHeight = kNaturalSize);

    double StringWidth(const QString& text) const;
    // Height of the text when wrapped at wrapWidth (0: no wrapping): lines x line spacing.
    int StringHeight(const QString& text, int wrapWidth) const;
    double TextAscent() const;
    double TextHeight() const;
    // Draws the text in the fore colour with the first baseline at y. A wrap width above 0
    // wraps the text into lines of that width, or, with condense, cuts it with an ellipsis.
    // Carriage returns and line feeds start new lines.
    void DrawString(const QString& text, double x, double y, int wrapWidth = 0, bool condense = false);

    // Free drawing with a painter set to this surface's origin and bounds (antialiased), for
    // shapes the calls above do not cover.
    void Paint(const std::function<void(QPainter&)>& draw);

private:
    Graphics(Picture* target, const QRect& bounds);
    // A surface with these bounds drawing inside limit and this surface, with its settings.
    std::shared_ptr<Graphics> Limited(const QRect& bounds, const QRect& limit) const;
    QColor PaintColour() const { return _foreColor.ToQColor(); }
    void StrokeOrFill(const std::function<void(QPainter&)>& draw, bool antialias);

    Picture* _target;
    std::shared_ptr<Picture> _keepAlive;
    std::shared_ptr<QPainter> _painter; // instead of a picture: a painter open on a device
    QRect _bounds;                      // the origin and size, in the picture's pixels
    QRect _clipLimit;                   // where drawing may go, in the picture's pixels
    Color _foreColor;
    int _penWidth = 1;
    int _penHeight = 1;
    QString _textFont;
    double _textSize = 0;
    bool _bold = false;
    bool _italic = false;
    bool _underline = false;
};

} // namespace framework
