// Draws the program's icon at the desktop's usual sizes and the about window's two pictures
// once; the PNGs are committed, this is no build step.
//
//   g++ -std=c++20 -fPIC make-shell-pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkshell
//   QT_QPA_PLATFORM=offscreen /tmp/mkshell ..
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The icon: a map of four tessels around a top tessel on a rounded tile, drawn on a 256 grid.
void DrawIcon(QPainter& p, double side) {
    p.save();
    p.scale(side / 256.0, side / 256.0);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(255, 196, 92));
    tile.setColorAt(1, QColor(236, 120, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);

    const QPointF centre(128, 132);
    const QPointF leaves[] = {{58, 64}, {198, 58}, {52, 196}, {204, 200}};
    p.setPen(QPen(QColor(255, 255, 255, 235), 14, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& leaf : leaves) {
        QPainterPath curve(centre);
        curve.cubicTo(QPointF((centre.x() + leaf.x()) / 2, centre.y()), QPointF((centre.x() + leaf.x()) / 2, leaf.y()),
                      leaf);
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (const QPointF& leaf : leaves)
        p.drawRoundedRect(QRectF(leaf.x() - 30, leaf.y() - 17, 60, 34), 14, 14);
    p.setBrush(QColor(70, 52, 120));
    p.drawRoundedRect(QRectF(centre.x() - 52, centre.y() - 30, 104, 60), 24, 24);
    p.restore();
}

void SaveIcons(const QString& root) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        DrawIcon(p, size);
        p.end();
        const QString folder = QDir(root).filePath(QStringLiteral("desktop/icons/hicolor/%1x%1/apps").arg(size));
        QDir().mkpath(folder);
        image.save(QDir(folder).filePath(QStringLiteral("quorlane.png")));
    }
}

// The about window's backdrop, 550 x 270: the icon and the name on the left; the right half is
// left light for the version lines and the credits.
void SaveSplash(const QString& folder) {
    QImage image(550, 270, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 270);
    band.setColorAt(0, QColor(255, 244, 226));
    band.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(image.rect(), band);
    p.translate(36, 40);
    DrawIcon(p, 128);
    p.resetTransform();
    QFont name(QStringLiteral("IPAGothic"));
    name.setPixelSize(40);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(70, 52, 120));
    p.drawText(QRectF(20, 180, 220, 48), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Quorlane"));
    QFont kana(QStringLiteral("IPAGothic"));
    kana.setPixelSize(16);
    p.setFont(kana);
    p.setPen(QColor(150, 110, 80));
    p.drawText(QRectF(20, 226, 220, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("クオーレーン"));
    p.setPen(QPen(QColor(236, 120, 48), 2));
    p.drawLine(QPointF(254, 120), QPointF(534, 120));
    p.end();
    image.save(QDir(folder).filePath(QStringLiteral("Splash_01.png")));
}

// The credits, 280 wide and taller than the page, so that they roll.
void SaveCredits(const QString& folder) {
    const QStringList lines = {
        QStringLiteral("Quorlane"),
        QString(),
        QStringLiteral("マインドマップを描くアプリケーション"),
        QString(),
        QStringLiteral("— Program —"),
        QStringLiteral("The Quorlane developers"),
        QString(),
        QStringLiteral("— Built with —"),
        QStringLiteral("Qt 6"),
        QStringLiteral("pugixml"),
        QStringLiteral("PCRE2"),
        QStringLiteral("Boost.Context"),
        QStringLiteral("Poppler"),
        QStringLiteral("libjpeg, libpng, libtiff"),
        QString(),
        QStringLiteral("— Fonts —"),
        QStringLiteral("IPA フォント"),
        QString(),
        QStringLiteral("ありがとうございました！"),
    };
    const int lineHeight = 24;
    QImage image(280, 40 + lineHeight * int(lines.size()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(14);
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        p.setPen(lines[i].startsWith(QStringLiteral("—")) ? QColor(236, 120, 48) : QColor(60, 60, 60));
        p.drawText(QRectF(0, 20 + i * lineHeight, 280, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
    }
    p.end();
    image.save(QDir(folder).filePath(QStringLiteral("Credit_00.png")));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("..");
    SaveIcons(root);
    const QString system = QDir(root).filePath(QStringLiteral("Resources/System"));
    SaveSplash(system);
    SaveCredits(system);
    return 0;
}
