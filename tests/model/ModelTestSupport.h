#pragma once

#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "foundation/HwDictionary.h"
#include "foundation/HwPrefsManager.h"
#include "model/qnNode.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace modeltest {

// Every level's default set to one plain style, so that boxes have exactly the sizes a test
// gives them: a transparent box without margins, line width 1, text size 10.
inline void UsePlainDefaultStyles(const QString& style = QStringLiteral("none|1||IPAGothic|10|")) {
    App& app = App::Instance();
    for (int level = 0; level < 5; ++level) {
        app.SetPrefValue(QStringLiteral("DefaultStyles_Level%1").arg(level), style);
        app.SetPrefValue(QStringLiteral("UserStyle_level%1").arg(level), QString());
    }
    app.SetPrefValue(QStringLiteral("System_IsUseShadow"), false);
    app.ResetStyleTables();
}

// The default styles of the shipped defaults file, with the shadow it asks for.
inline void UseShippedDefaultStyles() {
    App& app = App::Instance();
    app.PrefValue(QStringLiteral("System_IsUseShadow"));
    HwDictionary& stored = *app.Prefs->prefs;
    for (int level = 0; level < 5; ++level) {
        for (const QString& key : {QStringLiteral("DefaultStyles_Level%1").arg(level),
                                   QStringLiteral("UserStyle_level%1").arg(level)}) {
            if (const int index = stored.KeyPos(key); index >= 0)
                stored.Remove(index);
        }
    }
    if (const int index = stored.KeyPos(QStringLiteral("System_IsUseShadow")); index >= 0)
        stored.Remove(index);
    app.ResetStyleTables();
}

// A map canvas of 900 x 600 set up as its open event would, not shown.
inline std::unique_ptr<qnMainCanvas> MakeCanvas() {
    auto canvas = std::make_unique<qnMainCanvas>();
    canvas->resize(900, 600);
    canvas->InitCanvas();
    canvas->Init();
    canvas->Stop();
    return canvas;
}

// A tessel with a fixed box of w x h in the plain style.
inline qnNodePtr Box(std::int32_t w, std::int32_t h, const QString& text = {}) {
    auto t = qnNode::New();
    t->boxWd = w;
    t->boxHt = h;
    t->text = text;
    return t;
}

// The tessel added under parent at a position of its own (no placement).
inline qnNodePtr AddAt(const qnNodePtr& parent, std::int32_t x, std::int32_t y, std::int32_t w = 100,
                       std::int32_t h = 20) {
    auto t = Box(w, h);
    t->x = x;
    t->y = y;
    parent->NodeAdd(t, nullptr);
    return t;
}

// Fixture: a fresh canvas with plain default styles.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        UsePlainDefaultStyles();
        canvas = MakeCanvas();
        root = canvas->RootNode();
    }
    void TearDown() override {
        canvas->Destroy();
        App::Instance().ResetStyleTables();
    }
    std::unique_ptr<qnMainCanvas> canvas;
    qnNodePtr root;
};

} // namespace modeltest
