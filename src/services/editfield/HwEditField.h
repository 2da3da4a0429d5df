#pragma once

#include "framework/TextArea.h"
#include "framework/Variant.h"

#include <functional>

// The text control from which every input field of the dialogs is made. All its events pass
// through one guarded dispatcher; Return and Enter push the window's default button and Escape
// its cancel button; Home and End move the caret to the ends of the text; gaining the focus
// selects the whole text.
class HwEditField : public framework::TextArea {
public:
    explicit HwEditField(framework::Window* window);

    QString ClassName() const override { return QStringLiteral("HwEditField"); }

    // When True, gaining and losing the focus leave the selection and the scroll position alone.
    bool isNotSelectAtFocus = false;

    // The text with every vertical tab (11) read as a carriage return (13); written unchanged.
    QString text() const;
    void setText(const QString& value);

    // Handlers a window attaches to one field; a subclass overrides the events instead.
    std::function<bool(HwEditField&, const QString&)> KeyDownHandler;
    std::function<void(HwEditField&)> OpenHandler;
    std::function<void(HwEditField&)> LostFocusHandler;
    std::function<void(HwEditField&)> GotFocusHandler;

protected:
    // The events the field raises. KeyDown answers True to swallow the key.
    virtual bool KeyDown(const QString& key);
    virtual void Open();
    virtual void LostFocus();
    virtual void GotFocus();

    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    void Event_SelChange() override;

private:
    void Init();
    framework::Variant DoEvent(framework::Object* sender, const QString& name, const framework::Variant& v1,
                               const framework::Variant& v2, const framework::Variant& v3);
    framework::Variant DoEventMain(framework::Object* sender, const QString& name,
                                   const framework::Variant& v1, const framework::Variant& v2,
                                   const framework::Variant& v3);
    void KeepCaretLineInView();
    bool PushButtonForKey(framework::Object* sender, char16_t code);

    bool IsInDoEventNow = false;
};
