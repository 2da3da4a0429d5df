/*
 * Turns what sprites and canvases are told into lines of text, in order of arrival, so that a test
 * can compare behaviour as strings and drawing as single pixels. A test builds pictures, gives
 * them to recording sprites, adds those to a canvas, and then reads the logs or the front image.
 * Sprite logs are held by shared pointer and can be merged, while a canvas keeps a list of its
 * own. The canvas also answers the questions it is asked from plain fields, which a test sets
 * before the event comes.
 */
#pragma once

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/RGBSurface.h"
#include "sprites/HwSpriteCanvas.h"
#include "sprites/HwSpriteGroup.h"

#include <QStringList>
#include <memory>
#include <ostream>

// GoogleTest finds a PrintTo through the namespace of the argument's type, so both overloads stand
// in the global namespace beside QString. Inside spritetest they would not be found and a failure
// would print less readably.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// Small scenes for the sprite tests: pictures of one colour, sprites and groups that record the
// events they receive, and a canvas that records its own events.
namespace spritetest {

// A picture of one colour, optionally with a mask of one grey level (0 opaque, 255 clear).
inline framework::PicturePtr SolidPicture(int width, int height, framework::Color colour,
                                          int maskLevel = -1) {
    auto picture = framework::NewPicture(width, height, 32);
    picture->GetGraphics().SetForeColor(colour);
    picture->GetGraphics().FillRect(0, 0, width, height);
    // Any negative level leaves the mask alone. Level 0 still comes in here and paints a black
    // mask, so "no mask" and "opaque mask" remain two separate cases.
    if (maskLevel >= 0) {
        auto mask = picture->Mask(true);
        mask->GetGraphics().SetForeColor(framework::Color::RGB(maskLevel, maskLevel, maskLevel));
        mask->GetGraphics().FillRect(0, 0, width, height);
    }
    return picture;
}

inline framework::Color PixelOf(const framework::PicturePtr& picture, int x, int y) {
    return picture->GetRGBSurface().Pixel(x, y);
}

// QColor built from a QRgb ignores the alpha, so the comparison is on red, green and blue alone.
inline framework::Color FrontPixel(framework::Canvas& canvas, int x, int y) {
    return framework::Color::FromQColor(QColor(canvas.FrontImage().pixel(x, y)));
}

// Every event a sprite raises, as "name Event x y".
template <typename Base> class Recording : public Base {
public:
    using Base::Base;
    // Assigning one sprite's log to another makes both write to the same list, which shows the
    // order of events between them. Entries in the replaced list are not carried over.
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();

protected:
    // The name is read when the event comes, giving for example "knob MouseDown 30 30". Base is a
    // template parameter, so its member is reached through this->.
    void Record(const QString& text) { log->append(this->name + QLatin1Char(' ') + text); }
    // None of these overrides calls the Base version; a subclass that wants the entry as well as
    // its own behaviour has to call the override here.
    void Event_NextFrame() override { Record(QStringLiteral("NextFrame")); }
    void Event_MouseDown(std::int32_t px, std::int32_t py) override {
        Record(QStringLiteral("MouseDown %1 %2").arg(px).arg(py));
    }
    void Event_MouseUp(std::int32_t px, std::int32_t py) override {
        Record(QStringLiteral("MouseUp %1 %2").arg(px).arg(py));
    }
    void Event_MouseDrag(std::int32_t px, std::int32_t py) override {
        Record(QStringLiteral("MouseDrag %1 %2").arg(px).arg(py));
    }
    void Event_MouseEnter() override { Record(QStringLiteral("MouseEnter")); }
    void Event_MouseExit() override { Record(QStringLiteral("MouseExit")); }
    void Event_Connect() override { Record(QStringLiteral("Connect")); }
    void Event_Disconnect() override { Record(QStringLiteral("Disconnect")); }
    void Event_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                           std::int32_t py) override {
        // The two strings fill %1 and %2 in one call, then px takes %3 and py %4. A null source is
        // written as "nil".
        Record(QStringLiteral("ListenEvent %1 %2 %3 %4")
                   .arg(source ? source->name : QStringLiteral("nil"), eventName)
                   .arg(px)
                   .arg(py));
    }
};

using RecordingSprite = Recording<HwSprite>;
using RecordingGroup = Recording<HwSpriteGroup>;

// A canvas that records its own events and can be told to cancel or take them.
class RecordingCanvas : public HwSpriteCanvas {
public:
    QStringList log;
    // Names must match exactly, case included; while the list is empty no event is cancelled.
    QStringList cancelNames;
    bool takeMouseDown = false;

protected:
    void OnNextFrame() override { log.append(QStringLiteral("NextFrame")); }
    bool OnMouseDown(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override {
        log.append(QStringLiteral("MouseDown %1 %2 %3")
                       .arg(px)
                       .arg(py)
                       .arg(sprite ? sprite->name : QStringLiteral("nil")));
        // The entry is written before the answer is given, so a press shows in the log whether or
        // not the canvas takes it.
        return takeMouseDown;
    }
    void OnMouseDrag(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override {
        log.append(QStringLiteral("MouseDrag %1 %2 %3")
                       .arg(px)
                       .arg(py)
                       .arg(sprite ? sprite->name : QStringLiteral("nil")));
    }
    void OnMouseUp(std::int32_t px, std::int32_t py, const HwSpritePtr& sprite) override {
        log.append(QStringLiteral("MouseUp %1 %2 %3")
                       .arg(px)
                       .arg(py)
                       .arg(sprite ? sprite->name : QStringLiteral("nil")));
    }
    bool OnCancelEvent(const QString& eventName) override { return cancelNames.contains(eventName); }
    void OnPainted() override { log.append(QStringLiteral("Painted")); }
};

} // namespace spritetest
