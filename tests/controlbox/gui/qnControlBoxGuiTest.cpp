// The control box in a real window: a click on a tessel selects it and shows the frame and
// the bar in every design, at zoom 1 and 2; the settings menu pops up with its shape icons.
// Screenshots go to build/test-output/ to be looked at.
#include "TestSupport.h"
#include "app/App.h"
#include "canvas/qnMainCanvas.h"
#include "controlbox/qnControlBox.h"
#include "foundation/HwDictionary.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "framework/FolderItem.h"
#include "framework/MenuAdapter.h"
#include "model/ModelTestSupport.h"
#include "resources/qnResManager.h"
#include "sprites/HwSlicePicture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Test double of the canvas's mouse commands, which are not built yet: a press on a tessel
// selects it, a press on the empty stage aims the target there; the control box's own
// sprites take their presses themselves.
class ClickSelectCanvas : public qnMainCanvas {
public:
    std::vector<framework::Variant> controls;
    void DoControl(const QString& command, const framework::Variant& arg) override {
        controls.push_back(command);
        (void)arg;
    }

protected:
    bool OnMouseDown(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override {
        for (HwSpritePtr s = sprite; s; s = s->Parent()) {
            if (s == ControlBox())
                return false;
        }
        DoSelect(QStringLiteral("RemoveAll"));
        for (const auto& t : RootNode()->Children()) {
            if (t->GetNodeBounds(true)->IsInside(px, py)) {
                DoSelect(QStringLiteral("Add"), t);
                DoSelect(QStringLiteral("Update"));
                return true;
            }
        }
        ControlBox()->isShowRootControl = true;
        ControlBox()->boxRect = HwRect::New(px, py, px + 1, py + 1);
        DoSelect(QStringLiteral("Update"));
        return true;
    }
};

class ControlBoxGui : public ::testing::Test {
protected:
    void SetUp() override {
        qnResManager::Init();
        modeltest::UseShippedDefaultStyles();
        auto designs = std::make_shared<HwArrayObject>();
        for (const char* name : {"Control", "ControlBlue", "ControlLarge"})
            designs->objs.push_back(framework::FolderItem::FromNativePath(
                QDir(QStringLiteral(QUORLANE_BUILD_DIR "/Resources/System"))
                    .filePath(QString::fromLatin1(name))));
        App& app = App::Instance();
        if (!app.xp)
            app.xp = std::make_shared<HwDictionary>();
        app.xp->Value(QStringLiteral("ControlMenuItems"), designs);

        canvas = new ClickSelectCanvas;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(canvas);
        window.resize(900, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(canvas->ControlBox());
        canvas->Stop();
        canvas->wholeArea = HwRect::New(0, 0, 1800, 1200);
    }
    void TearDown() override {
        App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), 0);
        App::Instance().ResetStyleTables();
    }

    // A top tessel with a child, in the shipped styles.
    qnNodePtr Tessel(const QString& text, std::int32_t x, std::int32_t y) {
        auto t = qnNode::New();
        t->text = text;
        t->x = x;
        t->y = y;
        canvas->RootNode()->NodeAdd(t, nullptr);
        auto child = qnNode::New();
        child->text = QStringLiteral("子テッセル");
        t->NodeAdd(child, nullptr);
        canvas->RootNode()->Update(0);
        return t;
    }
    QPoint OnScreen(std::int32_t sceneX, std::int32_t sceneY) const {
        const HwRect& v = *canvas->drawArea;
        return QPoint(int((sceneX - v.left) * double(canvas->width()) / v.width()),
                      int((sceneY - v.top) * double(canvas->height()) / v.height()));
    }
    void Click(QPoint at) {
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        canvas->Redraw(true, nullptr);
        QApplication::processEvents();
    }
    QImage Shot(const QString& name) {
        canvas->Redraw(true, nullptr);
        QApplication::processEvents();
        const QImage shot = canvas->grab().toImage();
        shot.save(testsupport::BuildPath(name));
        return shot;
    }
    // Whether the pixel is mostly the colour of the frame line of the design.
    static bool LooksLike(const QColor& pixel, const QColor& frame) {
        return std::abs(pixel.red() - frame.red()) < 90 && std::abs(pixel.green() - frame.green()) < 90 &&
               std::abs(pixel.blue() - frame.blue()) < 90;
    }

    qnControlBoxPtr box() const { return canvas->ControlBox(); }

    QWidget window;
    ClickSelectCanvas* canvas = nullptr;
};

} // namespace

TEST_F(ControlBoxGui, AClickSelectsATesselInEveryDesign) {
    const auto first = Tessel(QStringLiteral("選んだテッセル"), 300, 200);
    Tessel(QStringLiteral("もうひとつ"), 300, 420);
    const struct {
        int index;
        const char* file;
        QColor frame;
    } designs[] = {{0, "controlbox-Control.png", QColor(226, 38, 38)},
                   {1, "controlbox-ControlBlue.png", QColor(30, 110, 230)},
                   {2, "controlbox-ControlLarge.png", QColor(240, 130, 20)}};
    for (const auto& design : designs) {
        const qnControlBoxPtr box = this->box();
        SCOPED_TRACE(design.file);
        App::Instance().SetPrefValue(QStringLiteral("System_ControlType"), design.index);
        box->UpdateType();
        // Away and back, so that the frame is laid out anew in this design.
        Click(QPoint(850, 30));
        EXPECT_EQ(box->controlState, -1);
        EXPECT_TRUE(box->TargetSprite()->visible);
        const HwRectPtr bounds = first->GetNodeBounds(true);
        Click(OnScreen(bounds->xCenter(), bounds->yCenter()));
        ASSERT_EQ(canvas->SelNodes().size(), 1u);
        EXPECT_EQ(canvas->SelNodes().front(), first);
        EXPECT_EQ(box->controlState, 0);
        EXPECT_TRUE(box->FrameGroup()->visible);
        EXPECT_TRUE(box->BarGroup()->visible);
        EXPECT_FALSE(box->TargetSprite()->visible);

        const QImage shot = Shot(QString::fromLatin1(design.file));
        const HwRect& b = *box->boxRect;
        const int outside = box->FrameSlice()->marginL / 2 + 1;
        EXPECT_TRUE(LooksLike(shot.pixelColor(OnScreen(b.left - outside, b.yCenter())), design.frame));
        EXPECT_TRUE(LooksLike(shot.pixelColor(OnScreen(b.xCenter(), b.top - outside)), design.frame));
        const HwRectPtr bar = box->BarGroup()->GetBounds(true);
        EXPECT_GT(bar->top, b.bottom);

        // The delete button sends its command when clicked for real.
        canvas->controls.clear();
        const HwRectPtr del = box->BarGroup()->Sprite(QStringLiteral("DeleteBt"))->GetBounds(true);
        Click(OnScreen(del->xCenter(), del->yCenter()));
        ASSERT_EQ(canvas->controls.size(), 1u);
        EXPECT_EQ(canvas->controls.front().StringValue(), QStringLiteral("Delete"));
    }
}

TEST_F(ControlBoxGui, TheTargetAndTheFrameAtZoomTwo) {
    const auto t = Tessel(QStringLiteral("ズーム"), 150, 100);
    Click(QPoint(600, 300));
    EXPECT_TRUE(box()->TargetSprite()->visible);
    Shot(QStringLiteral("controlbox-target.png"));

    // At zoom 2 the control shows half as much of the scene, twice as large.
    canvas->drawArea = HwRect::New(0, 0, 450, 300);
    const HwRectPtr bounds = t->GetNodeBounds(true);
    Click(OnScreen(bounds->xCenter(), bounds->yCenter()));
    ASSERT_EQ(canvas->SelNodes().size(), 1u);
    const QImage shot = Shot(QStringLiteral("controlbox-zoom2.png"));
    const HwRect& b = *box()->boxRect;
    EXPECT_TRUE(b.IsSame(bounds));
    const int outside = box()->FrameSlice()->marginL / 2 + 1;
    EXPECT_TRUE(LooksLike(shot.pixelColor(OnScreen(b.left - outside, b.yCenter())), QColor(226, 38, 38)));
    // The bar stays inside the part of the scene that shows.
    const HwRectPtr bar = box()->BarGroup()->GetBounds(true);
    EXPECT_GE(bar->left, 0);
    EXPECT_LE(bar->bottom, 300);
}

TEST_F(ControlBoxGui, TheSettingsMenuPopsUpWithShapeIcons) {
    const auto t = Tessel(QStringLiteral("メニュー"), 300, 200);
    t->boxStyle = QStringLiteral("Resources/Shapes/Round-Blue.box");
    const HwRectPtr bounds = t->GetNodeBounds(true);
    Click(OnScreen(bounds->xCenter(), bounds->yCenter()));
    ASSERT_EQ(canvas->SelNodes().size(), 1u);

    // The shape submenu as the menu shows it; the user leaves it with Escape.
    const framework::MenuItemPtr menu = box()->_GetControlMenu();
    const framework::MenuItemPtr shapes = menu->Item(7);
    ASSERT_EQ(shapes->Text(), QStringLiteral("   角丸-ブルー   "));
    QImage shown;
    QTimer::singleShot(300, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup->grab().toImage();
            popup->close();
        }
    });
    EXPECT_FALSE(framework::MenuAdapter::PopUp(shapes, window.mapToGlobal(QPoint(200, 100))));
    ASSERT_FALSE(shown.isNull());
    shown.save(testsupport::BuildPath(QStringLiteral("controlbox-shape-menu.png")));

    // The whole menu through the settings button, dismissed: nothing is sent.
    canvas->controls.clear();
    QTimer::singleShot(300, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup->grab().toImage();
            popup->close();
        }
    });
    const HwRectPtr setting = box()->BarGroup()->Sprite(QStringLiteral("SettingBt"))->GetBounds(true);
    Click(OnScreen(setting->xCenter(), setting->yCenter()));
    shown.save(testsupport::BuildPath(QStringLiteral("controlbox-settings-menu.png")));
    EXPECT_TRUE(canvas->controls.empty());
}
