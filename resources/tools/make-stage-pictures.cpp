// Draws the stage themes of Resources/StageThemes and the pictures of the document window's
// small buttons in Resources/System once; the PNGs are committed, this is no build step.
// Themes whose names hold ".pat." are tiles and must join seamlessly at their edges; the others
// are stretched over the whole stage.
//
//   g++ -std=c++20 -fPIC make-stage-pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkstage
//   QT_QPA_PLATFORM=offscreen /tmp/mkstage ../Resources
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

void Save(const QString& path, int width, int height, const std::function<void(QPainter&)>& draw,
          bool antialias = true) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    draw(p);
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
}

// A small fixed pseudo-random sequence, so that the textures come out the same on every run.
struct Random {
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    }
};

// --- tiles -----------------------------------------------------------------------------

// Light blue squares of 20 pixels with a stronger line every 100: the default stage.
void Grid(QPainter& p) {
    p.fillRect(0, 0, 100, 100, QColor(252, 253, 255));
    for (int i = 0; i < 100; i += 20) {
        p.fillRect(i, 0, 1, 100, QColor(214, 226, 242));
        p.fillRect(0, i, 100, 1, QColor(214, 226, 242));
    }
    p.fillRect(0, 0, 1, 100, QColor(176, 198, 228));
    p.fillRect(0, 0, 100, 1, QColor(176, 198, 228));
}

// A dot every 16 pixels on warm white, like a bullet journal.
void Dots(QPainter& p) {
    p.fillRect(0, 0, 32, 32, QColor(253, 251, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 190, 176));
    for (int y = 8; y < 32; y += 16)
        for (int x = 8; x < 32; x += 16)
            p.drawEllipse(QPointF(x, y), 1.3, 1.3);
}

// Engineering paper: pale green millimetre lines, a stronger line every fifth.
void Graph(QPainter& p) {
    p.fillRect(0, 0, 50, 50, QColor(250, 253, 248));
    for (int i = 0; i < 50; i += 5) {
        const QColor line = i == 0 ? QColor(150, 196, 150) : QColor(214, 234, 212);
        p.fillRect(i, 0, 1, 50, line);
        p.fillRect(0, i, 50, 1, line);
    }
}

// Ruled notebook lines with the red margin left out, so that the tile repeats sideways.
void Lined(QPainter& p) {
    p.fillRect(0, 0, 64, 28, QColor(255, 255, 252));
    p.fillRect(0, 27, 64, 1, QColor(186, 208, 232));
}

// A cork board: brown speckles of several sizes on a tan ground, wrapped at the edges.
void Cork(QPainter& p) {
    constexpr int kSize = 96;
    p.fillRect(0, 0, kSize, kSize, QColor(196, 152, 102));
    Random random{20261226u};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const double x = random.Next() * kSize;
        const double y = random.Next() * kSize;
        const double r = 0.5 + random.Next() * 1.6;
        const int shade = int(random.Next() * 70);
        const QColor colour = random.Next() < 0.5
                                  ? QColor(150 - shade / 2, 104 - shade / 2, 62 - shade / 3, 170)
                                  : QColor(222, 184 - shade / 3, 132 - shade / 3, 150);
        p.setBrush(colour);
        for (int dy = -kSize; dy <= kSize; dy += kSize)
            for (int dx = -kSize; dx <= kSize; dx += kSize)
                p.drawEllipse(QPointF(x + dx, y + dy), r, r * (0.6 + random.Next() * 0.4));
    }
}

// Linen: fine threads across and down with a slight irregularity of shade.
void Linen(QPainter& p) {
    constexpr int kSize = 64;
    p.fillRect(0, 0, kSize, kSize, QColor(236, 230, 218));
    Random random{7u};
    for (int i = 0; i < kSize; i += 2) {
        const int a = 18 + int(random.Next() * 26);
        p.fillRect(i, 0, 1, kSize, QColor(120, 104, 80, a));
        const int b = 18 + int(random.Next() * 26);
        p.fillRect(0, i, kSize, 1, QColor(255, 252, 244, b * 2));
    }
}

// A blueprint: white lines on deep blue, fine every 12 pixels, stronger every 60.
void Blueprint(QPainter& p) {
    p.fillRect(0, 0, 60, 60, QColor(28, 76, 140));
    for (int i = 0; i < 60; i += 12) {
        const QColor line = i == 0 ? QColor(255, 255, 255, 110) : QColor(255, 255, 255, 46);
        p.fillRect(i, 0, 1, 60, line);
        p.fillRect(0, i, 60, 1, line);
    }
}

// --- stretched themes --------------------------------------------------------------------

// A clear sky: deep blue above, pale near the horizon.
void Sky(QPainter& p, int w, int h) {
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0.0, QColor(70, 130, 210));
    gradient.setColorAt(0.65, QColor(170, 208, 240));
    gradient.setColorAt(1.0, QColor(236, 244, 250));
    p.fillRect(0, 0, w, h, gradient);
}

// Early morning: a warm glow low in the middle under a violet sky.
void Sunrise(QPainter& p, int w, int h) {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(88, 86, 150));
    sky.setColorAt(0.55, QColor(228, 150, 140));
    sky.setColorAt(1.0, QColor(252, 214, 150));
    p.fillRect(0, 0, w, h, sky);
    QRadialGradient sun(w / 2.0, h * 0.95, h * 0.6);
    sun.setColorAt(0.0, QColor(255, 246, 210, 230));
    sun.setColorAt(1.0, QColor(255, 246, 210, 0));
    p.fillRect(0, 0, w, h, sun);
}

// --- the buttons of the document window ---------------------------------------------------

// The button frame: a light vertical gradient with a grey edge; nine slices of 4 pixels.
void ButtonFrame(QPainter& p) {
    QLinearGradient gradient(0, 0, 0, 17);
    gradient.setColorAt(0.0, QColor(250, 250, 250));
    gradient.setColorAt(1.0, QColor(214, 214, 214));
    p.fillRect(0, 0, 24, 17, gradient);
    p.setPen(QColor(150, 150, 150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 23, 16);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawLine(1, 1, 22, 1);
}

// The menu arrows: a small triangle pointing down.
void MenuArrows(QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(0.5, 2.5);
    arrow.lineTo(7.5, 2.5);
    arrow.lineTo(4, 7);
    arrow.closeSubpath();
    p.fillPath(arrow, QColor(60, 60, 60));
}

// The stage size icon: a page with its two size arrows.
void StageIcon(QPainter& p) {
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(1.5, 2.5, 10, 7));
    p.setPen(QPen(QColor(40, 100, 200), 1));
    p.drawLine(QPointF(3.5, 6), QPointF(9.5, 6));
    p.drawLine(QPointF(3.5, 6), QPointF(5, 4.5));
    p.drawLine(QPointF(3.5, 6), QPointF(5, 7.5));
    p.drawLine(QPointF(9.5, 6), QPointF(8, 4.5));
    p.drawLine(QPointF(9.5, 6), QPointF(8, 7.5));
}

// The stage theme icon: a framed landscape.
void StageThemeIcon(QPainter& p) {
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(190, 220, 250));
    p.drawRect(QRectF(1.5, 2.5, 10, 7));
    QPainterPath hill;
    hill.moveTo(2, 9);
    hill.lineTo(5.5, 5.5);
    hill.lineTo(8, 8);
    hill.lineTo(9.5, 6.5);
    hill.lineTo(11, 9);
    hill.closeSubpath();
    p.fillPath(hill, QColor(70, 150, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(9, 4.5), 1.1, 1.1);
}

// The document information icon: an "i" in a blue disc.
void InfoIcon(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 110, 200));
    p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(6, 3.4), 1.1, 1.1);
    p.drawRoundedRect(QRectF(5, 5.2, 2, 4.6), 0.6, 0.6);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir resources(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const auto theme = [&](const char* name) {
        return resources.filePath(QStringLiteral("StageThemes/") + name);
    };
    const auto system = [&](const char* name) {
        return resources.filePath(QStringLiteral("System/") + name);
    };

    Save(theme("Grid.pat.png"), 100, 100, Grid, false);
    Save(theme("Dots.pat.png"), 32, 32, Dots);
    Save(theme("Graph.pat.png"), 50, 50, Graph, false);
    Save(theme("Lined.pat.png"), 64, 28, Lined, false);
    Save(theme("Cork.pat.png"), 96, 96, Cork);
    Save(theme("Linen.pat.png"), 64, 64, Linen, false);
    Save(theme("Blueprint.pat.png"), 60, 60, Blueprint, false);
    Save(theme("Sky.png"), 1280, 800, [](QPainter& p) { Sky(p, 1280, 800); });
    Save(theme("Sunrise.png"), 1280, 800, [](QPainter& p) { Sunrise(p, 1280, 800); });

    Save(system("WinFrameBt.png"), 24, 17, ButtonFrame, false);
    Save(system("MenuArrows.png"), 8, 9, MenuArrows);
    Save(system("StageIcon.png"), 13, 12, StageIcon);
    Save(system("StageThemeIcon.png"), 13, 12, StageThemeIcon);
    Save(system("InfoIcon.png"), 12, 12, InfoIcon);
    return 0;
}
