#pragma once

#include "TestSupport.h"
#include "app/App.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "dialogs/qnEditWindow.h"
#include "edit/qnMainCanvasOperator.h"
#include "model/ModelTestSupport.h"
#include "services/editfield/HwEditField.h"
#include "sprites/HwPicture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace canvasgui {

// The widget as the screen shows it, with the windows over it (the floating editor).
inline void ScreenShot(const QWidget& widget, const QString& name) {
    const QRect frame = widget.frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(testsupport::BuildPath(name));
}

// A light grid on white, a stage picture on which a copy out of register breaks the lines.
inline framework::PicturePtr GridPicture(int width, int height) {
    auto picture = HwPicture::HwNewPicture(width, height, 32, true, framework::Color::RGB(255, 255, 255),
                                           false, framework::Color::RGB(0, 0, 0));
    framework::Graphics& g = picture->GetGraphics();
    g.SetForeColor(framework::Color::RGB(215, 225, 240));
    for (int x = 0; x < width; x += 20)
        g.FillRect(x, 0, 1, height);
    for (int y = 0; y < height; y += 20)
        g.FillRect(0, y, width, 1);
    return picture;
}

// A shown document window whose canvas holds a few plain tessels, driven with real mouse and
// key events through QTest.
class DocWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        modeltest::UsePlainDefaultStyles();
        App::Instance().quitWithLastWindow = false;
        window = Open();
        canvas = window->MainCanvas();
    }
    void TearDown() override {
        // The editor goes with the test, as it goes at quit: a window must not outlive the
        // framework's window list at the program's exit.
        App::Instance().DoEditWin(QStringLiteral("Finish"));
        App::Instance().DoEditWin(QStringLiteral("Close"));
        for (auto& w : windows) {
            w->MainCanvas()->Operator()->isModified = false;
            w->Close();
        }
        App::Instance().ResetStyleTables();
    }

    std::shared_ptr<qnDocWindow> Open() {
        auto w = qnDocWindow::New();
        w->SetLeft(40 + 30 * int(windows.size()));
        w->SetTop(40);
        w->Show();
        qnMainCanvas* c = w->MainCanvas();
        c->isWorking = true;
        c->Stop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        windows.push_back(w);
        return w;
    }

    // A tessel of w x h at (x, y) under parent (a top tessel without one), laid out.
    qnNodePtr Add(int x, int y, const QString& text, const qnNodePtr& parent = nullptr,
                  qnMainCanvas* on = nullptr) {
        qnMainCanvas* c = on ? on : canvas;
        auto t = modeltest::AddAt(parent ? parent : c->RootNode(), x, y, 100, 24);
        t->text = text;
        t->Update(0);
        c->root->Update(0);
        return t;
    }

    // The control point of a scene point.
    QPoint At(int x, int y) const {
        const auto p = canvas->GetScreenXY(x, y);
        return QPoint(p[0], p[1]);
    }
    QPoint On(const qnNodePtr& t, int dx = 0, int dy = 0) const {
        const auto box = t->GetNodeBounds(true);
        return At(box->xCenter() + dx, box->yCenter() + dy);
    }

    void Press(QPoint at, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(canvas, button, keys, at);
    }
    void Release(QPoint at, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(canvas, button, keys, at);
    }
    // A drag event with the button held, in the steps a real pointer takes.
    void DragTo(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}, int steps = 4) {
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             keys);
            QApplication::sendEvent(canvas, &move);
        }
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = {}) {
        Press(at, keys);
        Release(at, keys);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(canvas, key, keys); }

    qnEditWindow* Editor() const { return App::Instance().EditWin.get(); }
    // Typed into the editor and finished with Return, as a user names a new tessel.
    void Name(const QString& text) {
        ASSERT_TRUE(Editor() && Editor()->Visible());
        Editor()->ef(0)->setText(text);
        QTest::keyClick(Editor()->ef(0), Qt::Key_Return);
        QApplication::processEvents();
    }
    // A few frames of the running canvas.
    void Frame() {
        canvas->Run();
        QTest::qWait(400);
        canvas->Stop();
    }

    std::vector<qnNodePtr> Selection() const { return canvas->SelNodes(); }
    qnNodePtr Parent(const qnNodePtr& t) const {
        return t->ParentNode() ? std::static_pointer_cast<qnNode>(t->ParentNode()->shared_from_this())
                               : nullptr;
    }
    void Undo() { canvas->DoMenu(QStringLiteral("Edit_Undo")); }
    void Save(const QString& name) { window->grab().save(testsupport::BuildPath(name)); }

    std::vector<std::shared_ptr<qnDocWindow>> windows;
    std::shared_ptr<qnDocWindow> window;
    qnMainCanvas* canvas = nullptr;
};

} // namespace canvasgui
