/*
 * Answers screen questions from a list that puts the primary screen first. The list is rebuilt on
 * every call, so an index holds only as long as the attached screens stay the same.
 */
#include "framework/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace framework {

namespace {
QList<QScreen*> ScreensMainFirst() {
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && screens.removeOne(primary))
        screens.prepend(primary);
    return screens;
}
} // namespace

int Screens::ScreenCount() {
    return int(ScreensMainFirst().size());
}

QRect Screens::Screen(int index) {
    const QList<QScreen*> screens = ScreensMainFirst();
    if (index < 0 || index >= screens.size())
        return {};
    return screens[index]->geometry();
}

} // namespace framework
