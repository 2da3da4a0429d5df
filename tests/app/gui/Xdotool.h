#pragma once

// Real keys and pointer moves through the X server, with xdotool. Xvfb runs no window manager:
// the keyboard goes where the pointer is, so focusing a window moves the pointer there too.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace xdotool {

// Runs xdotool and answers what it printed.
inline QString Run(const QStringList& arguments, int timeoutMs = 20000) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(timeoutMs);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

inline bool Installed() {
    return !Run({QStringLiteral("version")}).isEmpty();
}

inline void Focus(const QString& window) {
    Run({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("20"),
         QStringLiteral("20")});
    Run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QTest::qWait(300);
}

inline void Keys(const QString& keys) {
    Run({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), keys});
    QTest::qWait(400);
}

inline void Type(const QString& text) {
    Run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    QTest::qWait(400);
}

// The pointer to (x, y) of the screen, and a click of the left button there.
inline void ClickAt(int x, int y) {
    Run({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QTest::qWait(100);
    Run({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(400);
}

} // namespace xdotool
