// Draws the control-box designs (Resources/System/Control*) and the shapes of
// Resources/Shapes once, with their slice descriptions, box files and design names; the files
// are committed, this is no build step. The control box is never printed, so its pictures are
// drawn at screen size; the shapes are printed with the map and are drawn at twice screen
// size (dpi 144), their lengths given in the pixels of the picture files.
//
//   g++ -std=c++20 -fPIC make-control-pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkcontrol
//   QT_QPA_PLATFORM=offscreen /tmp/mkcontrol ../Resources
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

void SavePicture(const QString& path, int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    image.save(path);
}

void SaveText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out << text;
}

QPen Pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// One look of the control box.
struct Design {
    QString folder;
    QString nameJ;
    QColor frame;  // the selection frame, handle and pin
    QColor barTop; // bar background, gradient from top to bottom
    QColor barBottom;
    QColor barBorder;
    QColor face; // button face
    QColor faceBorder;
    QColor glyph;                           // button symbols
    QColor deleteGlyph;                     // the delete button's cross
    int button;                             // button size
    int marginL, marginT, marginR, marginB; // bar background margins
    int frameMargin;                        // how far the frame lies outside the selection
    double frameLine;                       // its line width
    int arrow;                              // target marker size
    int handle;                             // resize handle size
};

// The bar background: a rounded panel, as tall as the buttons and their margins.
void Back(const Design& d, const QString& folder) {
    const int height = d.marginT + 3 + d.button + 3 + d.marginB;
    const int corner = std::max(d.marginL, 10);
    const int width = 2 * corner + 4;
    SavePicture(folder + QStringLiteral("/Back.png"), width, height, [&](QPainter& p) {
        QLinearGradient fill(0, 0, 0, height);
        fill.setColorAt(0, d.barTop);
        fill.setColorAt(1, d.barBottom);
        p.setPen(Pen(d.barBorder, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 7, 7);
    });
    SaveText(folder + QStringLiteral("/Back.slice"),
             QStringLiteral("; The background of the button bar, stretched to the buttons it holds.\n"
                            "[Slice]\nfile=Back.png\nx1=%1\nx2=%2\ny1=%3\ny2=%4\n"
                            "marginLeft=%5\nmarginTop=%6\nmarginRight=%7\nmarginBottom=%8\n")
                 .arg(corner)
                 .arg(width - corner)
                 .arg(height / 2 - 2)
                 .arg(height / 2 + 2)
                 .arg(d.marginL)
                 .arg(d.marginT)
                 .arg(d.marginR)
                 .arg(d.marginB));
}

// The selection frame: a line just outside the selection, with a soft rim on both sides.
void RedBox(const Design& d, const QString& folder) {
    const int m = d.frameMargin;
    const int corner = m + 2;
    const int size = 2 * corner + 4;
    SavePicture(folder + QStringLiteral("/RedBox.png"), size, size, [&](QPainter& p) {
        const double mid = m / 2.0;
        QColor rim = d.frame;
        rim.setAlpha(70);
        p.setBrush(Qt::NoBrush);
        p.setPen(Pen(rim, m));
        p.drawRoundedRect(QRectF(mid, mid, size - m, size - m), corner - mid, corner - mid);
        p.setPen(Pen(d.frame, d.frameLine));
        p.drawRoundedRect(QRectF(mid, mid, size - m, size - m), corner - mid, corner - mid);
    });
    SaveText(folder + QStringLiteral("/RedBox.slice"),
             QStringLiteral("; The frame around the selected tessels; its margins lie outside them.\n"
                            "[Slice]\nfile=RedBox.png\nx1=%1\nx2=%2\ny1=%1\ny2=%2\n"
                            "marginLeft=%3\nmarginTop=%3\nmarginRight=%3\nmarginBottom=%3\n")
                 .arg(corner)
                 .arg(size - corner)
                 .arg(m));
}

// Where a new top tessel goes: a ring with four ticks, centred on the point.
void TargetArrow(const Design& d, const QString& folder) {
    const int s = d.arrow;
    SavePicture(folder + QStringLiteral("/TargetArrow.png"), s, s, [&](QPainter& p) {
        const QPointF c(s / 2.0, s / 2.0);
        const double r = s * 0.3;
        p.setPen(Pen(QColor(255, 255, 255, 200), s * 0.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        p.setPen(Pen(d.frame, s * 0.09));
        p.drawEllipse(c, r, r);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r * 0.45),
                       c + QPointF(std::cos(a), std::sin(a)) * (s * 0.47));
        }
        p.setBrush(d.frame);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, s * 0.07, s * 0.07);
    });
}

// The resize handle: a small square with a diagonal grip.
void ResizeBox(const Design& d, const QString& folder) {
    const int s = d.handle;
    SavePicture(folder + QStringLiteral("/ResizeBox.png"), s, s, [&](QPainter& p) {
        p.setPen(Pen(d.frame.darker(130), 1));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), 2, 2);
        p.setPen(Pen(d.frame, std::max(1.0, s / 10.0)));
        for (int i = 1; i <= 3; ++i) {
            const double k = s * (0.25 * i);
            p.drawLine(QPointF(s - 2.5, k - 0.5), QPointF(k - 0.5, s - 2.5));
        }
    });
}

// The lock pin of a tessel of fixed size: a push pin, head up.
void ResizeLockPin(const Design& d, const QString& folder) {
    const int w = d.handle;
    const int h = d.handle + d.handle / 6 + 2;
    SavePicture(folder + QStringLiteral("/ResizeLockPin.png"), w, h, [&](QPainter& p) {
        p.setPen(Pen(QColor(90, 90, 90), std::max(1.0, w / 8.0)));
        p.drawLine(QPointF(w / 2.0, h * 0.55), QPointF(w / 2.0, h - 1));
        p.setPen(Pen(d.frame.darker(150), 1));
        p.setBrush(d.frame);
        p.drawEllipse(QRectF(w * 0.15, 0.5, w * 0.7, w * 0.7));
        p.drawRoundedRect(QRectF(w * 0.3, w * 0.55, w * 0.4, h * 0.2), 1, 1);
    });
}

// A button: the face, then its symbol drawn in a 22 x 22 frame scaled to the button.
void Button(const Design& d, const QString& folder, const QString& name,
            const std::function<void(QPainter&, const Design&)>& symbol) {
    const int s = d.button;
    SavePicture(folder + QStringLiteral("/") + name + QStringLiteral(".png"), s, s, [&](QPainter& p) {
        QLinearGradient fill(0, 0, 0, s);
        fill.setColorAt(0, d.face.lighter(112));
        fill.setColorAt(1, d.face);
        p.setPen(Pen(d.faceBorder, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);
        p.scale(s / 22.0, s / 22.0);
        symbol(p, d);
    });
}

void SmallBox(QPainter& p, const Design& d, const QRectF& r) {
    p.setPen(Pen(d.glyph, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void Plus(QPainter& p, const QColor& colour, const QPointF& c, double arm) {
    p.setPen(Pen(colour, 2.2));
    p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
}

// A new top tessel: a box with a plus inside.
void Add0(QPainter& p, const Design& d) {
    SmallBox(p, d, QRectF(4, 6, 14, 10));
    Plus(p, d.glyph, QPointF(11, 11), 3);
}

// A tessel after the selected one: a box, and a plus below it.
void Add1(QPainter& p, const Design& d) {
    SmallBox(p, d, QRectF(4, 3.5, 14, 7));
    p.setPen(Pen(d.glyph, 1.2));
    p.drawLine(QPointF(11, 10.5), QPointF(11, 12.5));
    Plus(p, d.glyph, QPointF(11, 16.5), 3.2);
}

// A child of the selected tessel: a box, and a plus to its right.
void Add2(QPainter& p, const Design& d) {
    SmallBox(p, d, QRectF(2.5, 7, 8, 8));
    p.setPen(Pen(d.glyph, 1.2));
    p.drawLine(QPointF(10.5, 11), QPointF(12.5, 11));
    Plus(p, d.glyph, QPointF(16, 11), 3.2);
}

void Delete(QPainter& p, const Design& d) {
    p.setPen(Pen(d.deleteGlyph, 2.6));
    p.drawLine(QPointF(6.5, 6.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 6.5), QPointF(6.5, 15.5));
}

// The settings menu: a gear.
void Setting(QPainter& p, const Design& d) {
    const QPointF c(11, 11);
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-1.6, -7.2, 3.2, 4), 0.8, 0.8);
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotateRadians(a);
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath ring;
    ring.addEllipse(c, 5.2, 5.2);
    gear = gear.united(ring);
    QPainterPath hole;
    hole.addEllipse(c, 2.1, 2.1);
    gear = gear.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(d.glyph);
    p.drawPath(gear);
}

void MakeDesign(const QString& system, const Design& d) {
    const QString folder = system + QStringLiteral("/") + d.folder;
    QDir().mkpath(folder);
    Back(d, folder);
    RedBox(d, folder);
    TargetArrow(d, folder);
    ResizeBox(d, folder);
    ResizeLockPin(d, folder);
    Button(d, folder, QStringLiteral("Add0Bt"), Add0);
    Button(d, folder, QStringLiteral("Add1Bt"), Add1);
    Button(d, folder, QStringLiteral("Add2Bt"), Add2);
    Button(d, folder, QStringLiteral("DeleteBt"), Delete);
    Button(d, folder, QStringLiteral("SettingBt"), Setting);
    SaveText(
        folder + QStringLiteral("/Control.ini"),
        QStringLiteral("; The name the preferences show for this control-box design.\n[Control]\nnameJ=%1\n")
            .arg(d.nameJ));
}

// One shape: a box picture at 144 dpi with its description. Lengths are file pixels.
struct Shape {
    QString name;
    QColor fill;
    QColor stroke;
    int width, height; // picture size
    int radius;
    bool isLine = false;
};

void MakeShape(const QString& shapes, const Shape& s) {
    const double line = 4; // two screen pixels
    SavePicture(shapes + QStringLiteral("/") + s.name + QStringLiteral(".png"), s.width, s.height,
                [&](QPainter& p) {
                    p.setPen(Pen(s.stroke, line));
                    p.setBrush(s.fill);
                    const QRectF r(line / 2 + 1, line / 2 + 1, s.width - line - 2, s.height - line - 2);
                    p.drawRoundedRect(r, s.radius, s.radius);
                });
    const int cutX = std::max(s.radius + 4, 16);
    const int cutY = std::min(std::max(s.radius + 4, 16), s.height / 2 - 4);
    SaveText(shapes + QStringLiteral("/") + s.name + QStringLiteral(".box"),
             QStringLiteral("; A shape of the settings menu, drawn at twice screen size.\n"
                            "[Box]\ntextColor=0,0,0\ntextMarginX=%1\ntextMarginY=8\n%2"
                            "\n[Slice]\nfile=%3.png\ndpi=144\nx1=%4\nx2=%5\ny1=%6\ny2=%7\n"
                            "marginLeft=6\nmarginTop=6\nmarginRight=6\nmarginBottom=6\n")
                 .arg(std::max(16, s.radius / 2 + 8))
                 .arg(s.isLine ? QStringLiteral("isLine=True\n") : QString())
                 .arg(s.name)
                 .arg(cutX)
                 .arg(s.width - cutX)
                 .arg(cutY)
                 .arg(s.height - cutY));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString resources = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString system = resources + QStringLiteral("/System");

    const Design standard{QStringLiteral("Control"),
                          QStringLiteral("標準"),
                          QColor(226, 38, 38),
                          QColor(92, 92, 96, 235),
                          QColor(58, 58, 62, 235),
                          QColor(30, 30, 30),
                          QColor(236, 236, 236),
                          QColor(40, 40, 40),
                          QColor(52, 52, 56),
                          QColor(200, 30, 30),
                          22,
                          10,
                          4,
                          10,
                          4,
                          4,
                          2,
                          20,
                          12};
    Design blue = standard;
    blue.folder = QStringLiteral("ControlBlue");
    blue.nameJ = QStringLiteral("ブルー");
    blue.frame = QColor(30, 110, 230);
    blue.barTop = QColor(250, 252, 255, 245);
    blue.barBottom = QColor(218, 230, 248, 245);
    blue.barBorder = QColor(120, 150, 200);
    blue.face = QColor(255, 255, 255);
    blue.faceBorder = QColor(140, 165, 210);
    blue.glyph = QColor(30, 80, 170);
    blue.deleteGlyph = QColor(30, 80, 170);
    blue.marginL = 12;
    blue.marginT = 5;
    blue.marginR = 12;
    blue.marginB = 5;
    Design large = standard;
    large.folder = QStringLiteral("ControlLarge");
    large.nameJ = QStringLiteral("大きいボタン");
    large.frame = QColor(240, 130, 20);
    large.barTop = QColor(255, 248, 232, 245);
    large.barBottom = QColor(250, 226, 186, 245);
    large.barBorder = QColor(190, 130, 60);
    large.face = QColor(255, 255, 255);
    large.faceBorder = QColor(190, 140, 80);
    large.glyph = QColor(110, 60, 10);
    large.deleteGlyph = QColor(200, 50, 20);
    large.button = 30;
    large.marginL = 14;
    large.marginT = 6;
    large.marginR = 14;
    large.marginB = 6;
    large.frameMargin = 5;
    large.frameLine = 3;
    large.arrow = 28;
    large.handle = 16;
    for (const Design& d : {standard, blue, large})
        MakeDesign(system, d);

    const QString shapes = resources + QStringLiteral("/Shapes");
    QDir().mkpath(shapes);
    const Shape all[] = {
        {QStringLiteral("Round-Blue"), QColor(226, 238, 255), QColor(70, 120, 200), 80, 80, 20},
        {QStringLiteral("Round-Green"), QColor(228, 246, 226), QColor(70, 150, 80), 80, 80, 20},
        {QStringLiteral("Round-Orange"), QColor(255, 238, 218), QColor(220, 130, 40), 80, 80, 20},
        {QStringLiteral("Round-Pink"), QColor(255, 230, 238), QColor(210, 90, 130), 80, 80, 20},
        {QStringLiteral("Round-Line"), QColor(255, 255, 255), QColor(60, 60, 60), 80, 80, 20, true},
        {QStringLiteral("Square-Gray"), QColor(242, 242, 242), QColor(120, 120, 120), 80, 80, 4},
        {QStringLiteral("Square-Yellow"), QColor(255, 250, 205), QColor(190, 160, 40), 80, 80, 4},
        {QStringLiteral("Capsule-Blue"), QColor(218, 236, 255), QColor(60, 110, 190), 120, 80, 38},
        {QStringLiteral("Capsule-Purple"), QColor(238, 228, 255), QColor(120, 80, 180), 120, 80, 38},
    };
    for (const Shape& s : all)
        MakeShape(shapes, s);
    return 0;
}
