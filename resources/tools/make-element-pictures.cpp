// Draws the element pictures of Resources/System once; the PNGs are committed, this is no build
// step. Pictures are drawn at four times their screen size: the elements show a quarter-size
// copy on screen and the full picture when printing.
//
//   g++ -std=c++20 -fPIC make-element-pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkpics
//   QT_QPA_PLATFORM=offscreen /tmp/mkpics ../Resources/System
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

constexpr int kScale = 4;

void Save(const QString& folder, const QString& name, int size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    image.save(QDir(folder).filePath(name));
}

QPen Pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The check box: 12 x 12 on screen.
void CheckBox(QPainter& p, bool on) {
    const QRectF box(2, 2, 44, 44);
    p.setPen(Pen(QColor(90, 90, 90), 4));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(box, 6, 6);
    if (!on)
        return;
    QPainterPath tick;
    tick.moveTo(11, 25);
    tick.lineTo(20, 35);
    tick.lineTo(38, 11);
    p.setPen(Pen(QColor(20, 130, 40), 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// A round badge of the status icons and the hide-children button: 16 x 16 on screen.
void Badge(QPainter& p, const QColor& colour) {
    p.setPen(Pen(colour.darker(140), 3));
    p.setBrush(colour);
    p.drawEllipse(QRectF(3, 3, 58, 58));
}

void Sign(QPainter& p, const QString& text, const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, text);
}

void Status(QPainter& p, int status) {
    switch (status) {
    case 1: // circle
        p.setPen(Pen(QColor(30, 150, 60), 9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(9, 9, 46, 46));
        break;
    case 2: // cross
        p.setPen(Pen(QColor(210, 40, 40), 10));
        p.drawLine(QPointF(12, 12), QPointF(52, 52));
        p.drawLine(QPointF(52, 12), QPointF(12, 52));
        break;
    case 3: { // triangle
        QPainterPath triangle;
        triangle.moveTo(32, 7);
        triangle.lineTo(58, 54);
        triangle.lineTo(6, 54);
        triangle.closeSubpath();
        p.setPen(Pen(QColor(230, 140, 10), 8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(triangle);
        break;
    }
    case 4: // question mark
        Badge(p, QColor(40, 110, 220));
        Sign(p, QStringLiteral("?"), Qt::white);
        break;
    case 5: // exclamation mark
        Badge(p, QColor(235, 120, 20));
        Sign(p, QStringLiteral("!"), Qt::white);
        break;
    }
}

// The hide-children button: a minus while the children show, a plus while they are hidden.
void Visible(QPainter& p, bool hidden) {
    p.setPen(Pen(QColor(110, 110, 110), 4));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QRectF(4, 4, 56, 56));
    p.setPen(Pen(QColor(60, 60, 60), 7));
    p.drawLine(QPointF(18, 32), QPointF(46, 32));
    if (hidden)
        p.drawLine(QPointF(32, 18), QPointF(32, 46));
}

// The label: white where the label colour tints it, a grey rim that shows a darker shade.
void Label(const QString& folder) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen(QColor(200, 200, 200), 4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 16, 16);
    p.end();
    image.save(QDir(folder).filePath(QStringLiteral("label.png")));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (int i = 1; i <= 2; ++i)
        Save(folder, QStringLiteral("Element_Check_%1.png").arg(i), 12 * kScale,
             [i](QPainter& p) { CheckBox(p, i == 2); });
    for (int i = 1; i <= 5; ++i)
        Save(folder, QStringLiteral("Element_Status_%1.png").arg(i), 16 * kScale,
             [i](QPainter& p) { Status(p, i); });
    for (int i = 1; i <= 2; ++i)
        Save(folder, QStringLiteral("Element_Visible_%1.png").arg(i), 16 * kScale,
             [i](QPainter& p) { Visible(p, i == 2); });
    Label(folder);
    return 0;
}
