// Test entry point: a QApplication on the offscreen platform (or on X for the gui tests),
// a private settings folder, the built Resources folder, and a pinned UI font.
#ifdef QUORLANE_MAP_PARTS
#include "app/App.h"
#endif

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
#ifdef QUORLANE_MAP_PARTS
    // The programs of the map layers' tests start as the program does.
    App::InstallMapParts();
#endif
#ifndef QUORLANE_GUI_TEST
    qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    if (qEnvironmentVariableIsEmpty("QUORLANE_APP_DIR"))
        qputenv("QUORLANE_APP_DIR", QUORLANE_BUILD_DIR);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 12));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
