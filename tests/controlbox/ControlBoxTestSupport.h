#pragma once

#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "controlbox/qnControlBox.h"
#include "foundation/HwDictionary.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "framework/FolderItem.h"
#include "framework/PictureFile.h"
#include "model/ModelTestSupport.h"
#include "resources/qnResManager.h"
#include "sprites/HwSlicePicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace controlboxtest {

struct Sent {
    QString command;
    framework::Variant arg;
};

// A map canvas that keeps the control commands it is sent instead of running them.
class RecordingCanvas : public qnMainCanvas {
public:
    void DoControl(const QString& command, const framework::Variant& arg) override {
        sent.push_back({command, arg});
    }
    std::vector<Sent> sent;
};

// A 900 x 600 canvas set up as its open event would, not shown, frame timer stopped.
inline std::unique_ptr<RecordingCanvas> MakeCanvas() {
    auto canvas = std::make_unique<RecordingCanvas>();
    canvas->resize(900, 600);
    canvas->InitCanvas();
    canvas->Init();
    canvas->Stop();
    return canvas;
}

// Pictures and slice descriptions written for one test, read through the resource cache by
// their file addresses.
class Files {
public:
    QString Path(const QString& name) const { return _dir.filePath(name); }
    QString Address(const QString& name) const {
        return framework::FolderItem::FromNativePath(Path(name))->URLPath();
    }
    // A picture file filled with colour.
    QString Picture(const QString& name, int width, int height, QColor colour = Qt::red) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        framework::PictureFile::Write(Path(name), image, "PNG");
        return Address(name);
    }
    // A slice description over a new picture of the size; lines are the [Slice] keys.
    std::shared_ptr<HwSlicePicture> Slice(const QString& name, int width, int height, const QString& lines) {
        Picture(name + QStringLiteral(".png"), width, height);
        QFile file(Path(name + QStringLiteral(".slice")));
        file.open(QIODevice::WriteOnly);
        file.write(("[Slice]\nfile=" + name + ".png\n" + lines + "\n").toUtf8());
        file.close();
        return qnResManager::GetSlicePicture(Address(name + QStringLiteral(".slice")));
    }

private:
    QTemporaryDir _dir;
};

// Puts the design list into the application's shared dictionary and chooses index.
inline void UseDesigns(const std::vector<QString>& folders, int index) {
    auto designs = std::make_shared<HwArrayObject>();
    for (const QString& folder : folders)
        designs->objs.push_back(framework::FolderItem::FromNativePath(folder));
    App& app = App::Instance();
    if (!app.xp)
        app.xp = std::make_shared<HwDictionary>();
    app.xp->Value(QStringLiteral("ControlMenuItems"), designs);
    app.SetPrefValue(QStringLiteral("System_ControlType"), index);
}

// The shipped design folder of that name.
inline QString ShippedDesign(const QString& name) {
    return QDir(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/System")).filePath(name);
}

// Fixture: a recording canvas with plain default styles and its control box.
class ControlBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        qnResManager::Init();
        modeltest::UsePlainDefaultStyles();
        canvas = MakeCanvas();
        box = canvas->ControlBox();
        root = canvas->RootNode();
    }
    void TearDown() override {
        canvas->Destroy();
        App::Instance().xp.reset();
        App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), 0);
        App::Instance().ResetStyleTables();
        qnResManager::Init();
    }
    // A top tessel of a fixed box at (x, y), laid out.
    qnNodePtr Tessel(std::int32_t x, std::int32_t y, std::int32_t w = 100, std::int32_t h = 20) {
        auto t = modeltest::AddAt(root, x, y, w, h);
        t->Update(0);
        canvas->root->Update(0);
        return t;
    }
    // Selects the tessels through the canvas's selection, which sets the control box.
    void Select(const std::vector<qnNodePtr>& tessels) {
        canvas->DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& t : tessels)
            canvas->DoSelect(QStringLiteral("Add"), t);
        canvas->DoSelect(QStringLiteral("Update"));
    }
    HwSpritePtr Bar(const QString& name) const { return box->BarGroup()->Sprite(name); }
    // The names of the bar's shown sprites, in drawing order.
    QStringList ShownInBar() const {
        QStringList shown;
        for (int i = 0; i < box->BarGroup()->Count(); ++i) {
            if (box->BarGroup()->Sprite(i)->visible)
                shown << box->BarGroup()->Sprite(i)->name;
        }
        return shown;
    }
    HwSpritePtr Frame(int index) const { return box->FrameGroup()->Sprite(index); }

    std::unique_ptr<RecordingCanvas> canvas;
    qnControlBoxPtr box;
    qnNodePtr root;
};

} // namespace controlboxtest
