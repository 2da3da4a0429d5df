/*
 * Builds a modal list of fonts and turns what the user does in it into one text answer. Every
 * control handler and the two window events end in DoEvent, which decides by event name. OK and a
 * double click only set _isOK and close the window; the Close branch then reads the selected row
 * and writes HwSystem::HwResult. Choose wraps this in one call, clearing that shared result first
 * and reading it after the panel has closed.
 */
#include "dialogs/qnFontPanel.h"

#include "foundation/strings/HwFont.h"
#include "framework/Application.h"
#include "framework/Label.h"
#include "framework/ListBox.h"
#include "framework/PushButton.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"

qnFontPanel::qnFontPanel() {
    SetTitle(QStringLiteral("フォント選択"));
    SetFrame(FrameModalDialog);
    SetSize(280, 275);
    SetMinimumSize(200, 150);
    SetResizeable(true);
    SetTitleButtons(true, false, false);

    auto* list = AddControl<framework::ListBox>(QStringLiteral("fontlist"), -1);
    list->SetBounds(12, 36, 256, 191);
    list->SetLocks(true, true, true, true);
    QFont listFont = list->font();
    listFont.setPointSizeF(12);
    list->setFont(listFont);
    list->SetDoubleClickHandler(
        [this](framework::ListBox&) { DoEvent(QStringLiteral("fontlist.DoubleClick")); });
    list->SetChangeHandler([this](framework::ListBox&) { DoEvent(QStringLiteral("fontlist.Change")); });

    auto* caption = AddControl<framework::Label>(QStringLiteral("xstatic"), 0);
    caption->SetTextSize(11);
    caption->SetBounds(12, 18, 256, 14);
    caption->SetText(QStringLiteral("フォント一覧"));

    auto* ok = AddControl<framework::PushButton>(QStringLiteral("btn"), 1);
    ok->SetBounds(187, 240, 80, 20);
    ok->SetCaption(QStringLiteral("OK"));
    ok->SetDefault(true);
    auto* cancel = AddControl<framework::PushButton>(QStringLiteral("btn"), 0);
    cancel->SetBounds(95, 240, 80, 20);
    cancel->SetCaption(QStringLiteral("キャンセル"));
    cancel->SetCancel(true);
    // Both buttons carry the same name and handler, so the pushed one's index travels along as the
    // event's value: 1 from OK, 0 from Cancel.
    for (auto* button : {ok, cancel}) {
        button->SetLocks(false, false, true, true);
        button->SetActionHandler(
            [this](framework::PushButton& pushed) { DoEvent(QStringLiteral("btn.Action"), pushed.Index()); });
    }
    // Opening comes last because the "Open" branch of DoEvent uses the list and btn(1), which must
    // exist by then.
    Open();
}

framework::ListBox* qnFontPanel::fontlist() const {
    // The cast gives null when the control is missing or of another type, and callers here do not
    // test for it, so the name must match the one used in the constructor.
    return dynamic_cast<framework::ListBox*>(ControlByName(QStringLiteral("fontlist")));
}

framework::Label* qnFontPanel::xstatic(int index) const {
    return dynamic_cast<framework::Label*>(ControlByNameIndex(QStringLiteral("xstatic"), index));
}

framework::PushButton* qnFontPanel::btn(int index) const {
    return dynamic_cast<framework::PushButton*>(ControlByNameIndex(QStringLiteral("btn"), index));
}

void qnFontPanel::Event_Open() {
    DoEvent(QStringLiteral("Open"));
}

void qnFontPanel::Event_Close() {
    DoEvent(QStringLiteral("Close"));
}

void qnFontPanel::Init() {
    framework::ListBox* list = fontlist();
    const QStringList& fonts = HwFont::HwGetFonts();
    for (const QString& name : fonts) {
        list->AddRow(name);
        // Each row is shown in its own face, so that the list previews the fonts.
        QFont face(name);
        face.setPointSizeF(12);
        // ListCount() - 1 is the row just added, so the font has to be set right after AddRow.
        list->SetRowFont(list->ListCount() - 1, face);
    }
    _filled = true;
}

void qnFontPanel::DoEvent(const QString& name, const framework::Variant& v1) {
    using framework::TextEquals;
    if (TextEquals(name, u"Close")) {
        const int row = fontlist()->ListIndex();
        // The row counts only together with _isOK; a panel closed any other way, or with no row
        // selected (-1), answers the empty text.
        HwSystem::HwResult = _isOK && row >= 0 ? fontlist()->List(row) : QString();
    } else if (TextEquals(name, u"fontlist.DoubleClick")) {
        // Set before Close(), since the Close event reads it.
        _isOK = true;
        Close();
    } else if (TextEquals(name, u"fontlist.Change")) {
        btn(1)->SetEnabled(fontlist()->ListIndex() >= 0);
    } else if (TextEquals(name, u"btn.Action")) {
        _isOK = v1.IntegerValue() == 1;
        Close();
    } else if (TextEquals(name, u"Open")) {
        // A repeated "Open" must not append the whole font list a second time.
        if (!_filled)
            Init();
        fontlist()->ScrollToTop();
        _isOK = false;
        // OK stays disabled until "fontlist.Change" finds a selected row.
        btn(1)->SetEnabled(false);
    }
}

QString qnFontPanel::Choose(framework::Window* window) {
    // Clears whatever an earlier dialog left in the shared result.
    HwSystem::HwResult = QString();
    const auto panel = std::make_shared<qnFontPanel>();
    panel->ShowModalWithin(window);
    // A panel hidden rather than closed (its window went away) answers nothing.
    if (!panel->IsClosed())
        panel->Close();
    return HwSystem::HwResult.StringValue();
}
