#pragma once

#include "framework/Picture.h"
#include "framework/Window.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
namespace framework {
class Canvas;
class Label;
} // namespace framework

// The about box: the version over a splash picture and a grey "Credit =>" link that rolls the
// credits picture up inside the window. A click on the link starts the roll; a click anywhere
// else closes the window.
class qnAboutWindow : public framework::Window {
public:
    qnAboutWindow();

    QString ClassName() const override { return QStringLiteral("qnAboutWindow"); }

    // "Open", "MouseUp", "CreditLoop".
    void DoEvent(const QString& command);

    // The page panel: 0 the version page, 1 the credits.
    int PageValue() const { return _pageValue; }
    void SetPageValue(int value);
    QWidget* Page() const { return _page; }
    framework::Label* infos(int index) const;
    framework::Label* CreditBt() const;
    framework::Canvas* CreditImg() const;

    // The tick count at which the last roll started, then the one at which it ended.
    static std::int32_t flagTicks;
    // The pointer in window coordinates and whether a mouse button is down; replaceable in tests.
    std::function<QPoint()> pointer;
    std::function<bool()> mouseDown;

    // The pictures of the window, opened once and kept.
    static framework::PicturePtr Splash();
    static framework::PicturePtr Credit();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QWidget* _page = nullptr;
    int _pageValue = 0;
};
