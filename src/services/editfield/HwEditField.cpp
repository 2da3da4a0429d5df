/*
 * Sends the field's events, except opening, through DoEvent, which lets in one at a time, to
 * DoEventMain, which does the field's own work. For focus and key events that work ends in the
 * matching virtual event, whose base version calls the attached handler if there is one. A
 * subclass that overrides such an event therefore replaces the handler unless it calls the base
 * version.
 */
#include "services/editfield/HwEditField.h"

#include "foundation/strings/HwString.h"
#include "framework/MacKeys.h"
#include "framework/Numbers.h"
#include "framework/PushButton.h"
#include "framework/Text.h"
#include "framework/Window.h"

namespace {
// Far past the end of any text: the control clamps it to the end.
constexpr int kEndOfText = 0x7777777;

// Holds the re-entrancy flag for as long as one dispatch runs, however it ends.
class ReentrancyGuard {
public:
    explicit ReentrancyGuard(bool& flag) : _flag(flag) { _flag = true; }
    // Clears the flag instead of restoring an earlier value, so a guard may be made only while the
    // flag is false, as DoEvent checks first.
    ~ReentrancyGuard() { _flag = false; }
    // A copy would clear the flag when it ended, while the first guard was still at work.
    ReentrancyGuard(const ReentrancyGuard&) = delete;
    ReentrancyGuard& operator=(const ReentrancyGuard&) = delete;

private:
    bool& _flag;
};
} // namespace

HwEditField::HwEditField(framework::Window* window) : framework::TextArea(window) {}

QString HwEditField::text() const {
    QString value = Text();
    // Changes a local copy, one character for one, so positions in the result match those in the
    // control.
    return value.replace(QChar(11), QChar(13));
}

void HwEditField::setText(const QString& value) {
    SetText(value);
}

bool HwEditField::KeyDown(const QString& key) {
    // Without a handler the key is not swallowed.
    return KeyDownHandler ? KeyDownHandler(*this, key) : false;
}

void HwEditField::Open() {
    if (OpenHandler)
        OpenHandler(*this);
}

void HwEditField::LostFocus() {
    if (LostFocusHandler)
        LostFocusHandler(*this);
}

void HwEditField::GotFocus() {
    if (GotFocusHandler)
        GotFocusHandler(*this);
}

void HwEditField::Event_Open() {
    Init();
}

void HwEditField::Event_Close() {
    DoEvent(this, QStringLiteral("Close"), {}, {}, {});
}

bool HwEditField::Event_KeyDown(const QString& key) {
    return DoEvent(this, QStringLiteral("KeyDown"), key, {}, {}).BooleanValue();
}

void HwEditField::Event_GotFocus() {
    DoEvent(this, QStringLiteral("GotFocus"), {}, {}, {});
}

void HwEditField::Event_LostFocus() {
    DoEvent(this, QStringLiteral("LostFocus"), {}, {}, {});
}

void HwEditField::Event_SelChange() {
    DoEvent(this, QStringLiteral("SelChange"), {}, {}, {});
}

void HwEditField::Init() {
    SetIBeamCursor();
    // Raised outside DoEvent, so the flag is still clear and events that the handler causes are
    // dispatched as usual.
    Open();
}

framework::Variant HwEditField::DoEvent(framework::Object* sender, const QString& name,
                                        const framework::Variant& v1, const framework::Variant& v2,
                                        const framework::Variant& v3) {
    // The dispatcher changes the selection and runs handlers, which can raise further events on
    // this field. Those are dropped here, not queued.
    if (IsInDoEventNow)
        return {};
    ReentrancyGuard guard(IsInDoEventNow);
    return DoEventMain(sender, name, v1, v2, v3);
}

framework::Variant HwEditField::DoEventMain(framework::Object* sender, const QString& name,
                                            const framework::Variant& v1, const framework::Variant&,
                                            const framework::Variant&) {
    if (framework::TextEquals(name, u"SelChange")) {
        KeepCaretLineInView();
        return {};
    }
    if (framework::TextEquals(name, u"GotFocus")) {
        if (!isNotSelectAtFocus) {
            // Done before GotFocus is raised, so a handler can still set a selection of its own.
            SelectAll();
            SetScrollPosition(0);
        }
        GotFocus();
        return {};
    }
    if (framework::TextEquals(name, u"LostFocus")) {
        if (!isNotSelectAtFocus)
            SetSelLength(0);
        LostFocus();
        return {};
    }
    if (framework::TextEquals(name, u"KeyDown")) {
        const QString key = v1.StringValue();
        // An empty key text gives 0, since it has no first character to read.
        const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
        if (code == framework::MacKey::Return || code == framework::MacKey::Escape ||
            code == framework::MacKey::Enter) {
            // A multi-line field keeps Return for its text, while Enter and Escape still look for
            // a button. When no button answers, the key goes to KeyDown.
            const bool returnInMultiLine = MultiLine() && code == framework::MacKey::Return;
            if (!returnInMultiLine && PushButtonForKey(sender, code))
                return true;
            return KeyDown(key);
        }
        if (code == framework::MacKey::Home) {
            SetSelLength(0);
            SetSelStart(0);
        } else if (code == framework::MacKey::End) {
            SetSelLength(0);
            SetSelStart(kEndOfText);
        }
        // Home and End come through here too, after they have moved the caret.
        if (HwString::HwIsControl(key, true))
            return true;
        return KeyDown(key);
    }
    return {};
}

void HwEditField::KeepCaretLineInView() {
    const framework::Window* window = GetWindow();
    // Works only for a visible multi-line field that has no vertical scroll bar and no selected
    // text, just a caret.
    if (!window || !window->Visible() || !Visible() || SelLength() != 0 || !MultiLine() ||
        ScrollBarVertical())
        return;
    const int line = LineNumAtCharPos(SelStart() + 1);
    const int lineHeight = framework::ToInt32(double(TextSize()) * 1.4);
    // A line height of 0 would otherwise divide by zero.
    const int rows = lineHeight == 0 ? 0 : Height() / lineHeight;
    SetScrollPosition(line - rows + 1);
}

bool HwEditField::PushButtonForKey(framework::Object* sender, char16_t code) {
    framework::Window* window = GetWindow();
    if (!window)
        return false;
    const bool confirms = code == framework::MacKey::Return || code == framework::MacKey::Enter;
    // The first button in control order that answers the key is pushed, and the search ends there.
    for (int i = 0; i < window->ControlCount(); ++i) {
        auto* button = dynamic_cast<framework::PushButton*>(window->ControlAt(i));
        if (!button)
            continue;
        const bool answers =
            (button->Default() && confirms) || (button->Cancel() && code == framework::MacKey::Escape);
        if (!answers)
            continue;
        // The field finishes its LostFocus work before the button acts, so the button's action
        // sees what that handler did. It calls DoEventMain directly because the flag is set during
        // a key event and DoEvent would drop the call.
        DoEventMain(sender, QStringLiteral("LostFocus"), {}, {}, {});
        button->Push();
        return true;
    }
    return false;
}
