/*
 * Lays out the preferences window in code, fills its pop-up menus and checks the numbers before OK
 * is accepted. The constructor runs the two creation methods in order, opens the window and then
 * sends itself "Open", which adds the menu rows. Controls are kept by name and index rather than
 * in members, so the accessors look them up on each call. The dialog neither reads nor stores
 * preference values here; that is left to Run, which relies on the menus being filled once
 * construction is over.
 */
#include "dialogs/qnPrefsDialog.h"

#include "foundation/HwDictionary.h"
#include "foundation/keyarray/HwArrayObject.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/Numbers.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/RadioButton.h"
#include "framework/Slider.h"
#include "framework/TabPanel.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "resources/qnResManager.h"
#include "services/editfield/HwEditField.h"

#include <QPainter>

namespace {

// The fixed labels of both creation methods share this name and differ by index: 0 to 13 in the
// first, 14, 15, 16 and 18 in the second. A new label should take a number not yet used.
const QString kDesign = QStringLiteral("design");

// The application's logo above the tabs.
class LogoCanvas : public framework::Canvas {
public:
    explicit LogoCanvas(framework::Window* window) : framework::Canvas(window) {
        // The logo takes no input, so it is kept out of the keyboard focus.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Event_Paint() override {
        QImage& image = FrontImage();
        // Covers the whole image first, so that nothing of an earlier painting shows around the
        // icon and the text.
        image.fill(palette().window().color());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Leaves 3 pixels above and below the icon. At the height of 86 set below, the side is 80
        // and the name starts at x 98, which leaves it 152 of the 250 pixels of width.
        const int side = height() - 6;
        // Without the picture only the name is drawn, at the same place.
        if (const auto icon = qnResManager::GetPicture(QStringLiteral("Resources/System/AppIcon.png")))
            painter.drawImage(QRect(8, 3, side, side), icon->ToImage());
        QFont font = painter.font();
        font.setPointSizeF(22);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRect(side + 18, 0, width() - side - 18, height()), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("Quorlane"));
    }
};

// The designs count 11 points as 11 pixels; a caption that would be cut off at this desktop's
// larger points is set a little smaller instead.
void FitCaption(QWidget& control, double points) {
    // Goes down in half points and measures again after each step: from 11 it tries 10.5, 10 and
    // so on, and stops at 8 even if the caption is still too wide. The points passed in must be
    // the control's present size, as the first step counts from them.
    QFont font = control.font();
    while (points > 8 && control.sizeHint().width() > control.width()) {
        points -= 0.5;
        font.setPointSizeF(points);
        control.setFont(font);
    }
}

// The number a field's text begins with, as a whole number; 0 for text without one.
std::int32_t LeadingNumber(const QString& text) {
    return framework::ToInt32(framework::Val(text));
}

} // namespace

// The order matters: the second creation method looks up the tab panel made by the first, and
// "Open" needs all the menus. As the call is made in a constructor, it runs this class's DoEvent
// even if a class derived from this one overrides it.
qnPrefsDialog::qnPrefsDialog() : qnButtonDialog(QStringLiteral("環境設定"), 450, 450, Kind::MovableModal) {
    _CreateControls0();
    _CreateControls1();
    Open();
    DoEvent(QStringLiteral("Open"), {});
}

template <typename T> T* qnPrefsDialog::Single(const QString& name) const {
    // Gives null both for an unknown name and for a control of another type. The template's body
    // is in this source file, so it can be used for new types only here.
    return dynamic_cast<T*>(ControlByName(name));
}

void qnPrefsDialog::_CreateControls0() {
    auto* tabs = AddControl<framework::TabPanel>(QStringLiteral("TabPanel1"), -1);
    tabs->SetBounds(20, 106, 410, 297);
    // At the default size of this desktop the four captions do not fit side by side.
    QFont tabFont = tabs->font();
    tabFont.setPointSizeF(11);
    tabs->setFont(tabFont);
    for (const char16_t* caption : {u"一般設定", u"新規書類", u"プリント設定", u"テキスト変換"})
        tabs->AppendTab(QString::fromUtf16(caption));
    tabs->SetValue(0);
    // Tabs count from 0 in the order of the captions above. Bounds are measured from the window
    // and not from the panel: a label at y 364 would fall outside a panel 297 high if counted from
    // its top.
    auto onTab = [tabs](framework::Control* control, int tab) { tabs->AttachToTab(*control, tab); };
    auto label = [&](int index, QRect bounds, const char16_t* text, bool bold, int tab) {
        onTab(AddLabel(kDesign, index, bounds, QString::fromUtf16(text), bold), tab);
    };
    auto popup = [&](const QString& name, QRect bounds, int tab) {
        auto* menu = AddControl<framework::PopupMenu>(name, -1);
        menu->SetTextSize(11);
        menu->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        onTab(menu, tab);
        return menu;
    };
    auto field = [&](const QString& name, int index, QRect bounds, int tab) {
        HwEditField* f = AddField(name, index, bounds);
        // A starting value only; CheckOnOK refuses 0 in each of these fields, so the caller has to
        // put real numbers in.
        f->setText(QStringLiteral("0"));
        onTab(f, tab);
        return f;
    };
    auto check = [&](const QString& name, QRect bounds, const char16_t* caption, int tab) {
        auto* box = AddControl<framework::CheckBox>(name, -1);
        box->SetTextSize(11);
        box->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        box->SetCaption(QString::fromUtf16(caption));
        // Comes after the text size, the bounds and the caption, because it compares the width the
        // caption needs with the width the box was given.
        FitCaption(*box, 11);
        onTab(box, tab);
    };

    // General.
    label(0, {65, 153, 316, 18}, u"起動設定", true, 0);
    label(2, {65, 182, 79, 18}, u"起動時の動作:", false, 0);
    popup(QStringLiteral("StartMenu"), {156, 178, 225, 20}, 0);
    label(4, {65, 231, 316, 18}, u"内部イメージ設定", true, 0);
    label(5, {65, 259, 73, 18}, u"最大サイズ:", false, 0);
    field(QStringLiteral("MaxField"), -1, {156, 255, 64, 22}, 0);
    label(1, {229, 261, 70, 14}, u"ピクセル", false, 0);
    label(6, {65, 286, 73, 18}, u"JPEG画質:", false, 0);
    auto* slider = AddControl<framework::Slider>(QStringLiteral("JpegSlider"), -1);
    slider->SetBounds(156, 287, 192, 16);
    slider->SetMinimum(0);
    slider->SetMaximum(100);
    slider->SetLineStep(1);
    slider->SetPageStep(1);
    slider->SetLiveScroll(true);
    // Set after the range, when the label does not exist yet. The handler looks the label up at
    // the time of a change, so nothing may move the slider before the label is added below.
    slider->SetValueChangedHandler(
        [this](framework::Slider& s) { SliderValue()->SetText(QString::number(s.Value())); });
    onTab(slider, 0);
    // Shows 0 until the slider first reports a change.
    onTab(AddLabel(QStringLiteral("SliderValue"), -1, {344, 287, 30, 14}, QStringLiteral("0")), 0);

    // New documents.
    label(10, {65, 153, 316, 18}, u"ステージモード", true, 1);
    // Both buttons are named StageMode, and the index tells them apart; Run stores that same
    // number as the mode.
    auto radio = [&](int index, QRect bounds, const char16_t* caption) {
        auto* button = AddControl<framework::RadioButton>(QStringLiteral("StageMode"), index);
        button->SetTextSize(11);
        button->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        button->SetCaption(QString::fromUtf16(caption));
        FitCaption(*button, 11);
        onTab(button, 1);
        return button;
    };
    // Window mode is preselected until the caller sets the stored mode.
    radio(0, {65, 178, 316, 20}, u"ウィンドウモード（カスタムサイズ）")->SetValue(true);
    label(8, {89, 209, 53, 18}, u"横幅：", false, 1);
    field(QStringLiteral("StageSize"), 0, {154, 205, 64, 22}, 1);
    label(3, {229, 209, 70, 14}, u"ピクセル", false, 1);
    label(9, {89, 236, 53, 18}, u"縦幅：", false, 1);
    field(QStringLiteral("StageSize"), 1, {154, 232, 64, 22}, 1);
    label(11, {229, 236, 70, 14}, u"ピクセル", false, 1);
    radio(1, {65, 267, 316, 20}, u"ホワイトボードモード（フルスクリーンサイズ）");

    // Printing.
    label(7, {65, 154, 316, 18}, u"プリント設定", true, 2);
    // The four print options have names of their own instead of an index, so each has its own
    // accessor.
    check(QStringLiteral("PrintCheck1"), {65, 178, 316, 20}, u"ステージからはみ出すときは全体をプリントする",
          2);
    check(QStringLiteral("PrintCheck2"), {65, 205, 316, 20}, u"ドキュメント情報をフッターに挿入する", 2);
    check(QStringLiteral("PrintCheck3"), {65, 232, 316, 20}, u"背景ステージテーマをプリントする", 2);
    check(QStringLiteral("PrintCheck4"), {65, 259, 316, 20}, u"境界線をプリントする", 2);

    // Text conversion.
    label(12, {65, 153, 316, 18}, u"テキストとしてコピー時", true, 3);
    popup(QStringLiteral("TextCopyMenu"), {113, 178, 268, 20}, 3);
    check(QStringLiteral("TextCheck1"), {113, 207, 298, 20}, u"タイトルとノート以外の装飾をつけない", 3);
    label(13, {65, 254, 316, 18}, u"テキストをペースト時", true, 3);
    popup(QStringLiteral("TextPasteMenu"), {113, 279, 268, 20}, 3);
}

void qnPrefsDialog::_CreateControls1() {
    // Found by name, so _CreateControls0 must have run before.
    framework::TabPanel* tabs = TabPanel1();
    tabs->AttachToTab(*AddLabel(kDesign, 14, {65, 182, 43, 18}, QStringLiteral("動作: ")), 3);
    tabs->AttachToTab(*AddLabel(kDesign, 15, {65, 283, 43, 18}, QStringLiteral("動作: ")), 3);
    tabs->AttachToTab(*AddLabel(kDesign, 16, {65, 364, 73, 18}, QStringLiteral("タイプ:")), 0);
    tabs->AttachToTab(
        *AddLabel(kDesign, 18, {65, 335, 316, 18}, QStringLiteral("ライブコントロールバー"), true), 0);
    auto* designs = AddControl<framework::PopupMenu>(QStringLiteral("ControlTypeMenu"), -1);
    designs->SetTextSize(11);
    designs->SetBounds(156, 360, 225, 20);
    tabs->AttachToTab(*designs, 0);
    auto* logo = AddControl<LogoCanvas>(QStringLiteral("cnvs"), 0);
    // Attached to no tab, so it stays in view whichever tab is chosen. It ends at y 100, just
    // above the panel, which begins at 106.
    logo->SetBounds(100, 14, 250, 86);

    // The focus goes through the fields of each tab, then OK and Cancel.
    setTabOrder(MaxField(), StageSize(0));
    // Each call places its second control right behind its first, so the pairs have to be chained
    // in this order.
    setTabOrder(StageSize(0), StageSize(1));
    setTabOrder(StageSize(1), Buttons(1));
    setTabOrder(Buttons(1), Buttons(0));
}

framework::TabPanel* qnPrefsDialog::TabPanel1() const {
    return Single<framework::TabPanel>(QStringLiteral("TabPanel1"));
}
framework::CheckBox* qnPrefsDialog::PrintCheck1() const {
    return Single<framework::CheckBox>(QStringLiteral("PrintCheck1"));
}
framework::CheckBox* qnPrefsDialog::PrintCheck2() const {
    return Single<framework::CheckBox>(QStringLiteral("PrintCheck2"));
}
framework::CheckBox* qnPrefsDialog::PrintCheck3() const {
    return Single<framework::CheckBox>(QStringLiteral("PrintCheck3"));
}
framework::CheckBox* qnPrefsDialog::PrintCheck4() const {
    return Single<framework::CheckBox>(QStringLiteral("PrintCheck4"));
}
HwEditField* qnPrefsDialog::MaxField() const {
    return Single<HwEditField>(QStringLiteral("MaxField"));
}
framework::PopupMenu* qnPrefsDialog::StartMenu() const {
    return Single<framework::PopupMenu>(QStringLiteral("StartMenu"));
}
framework::Slider* qnPrefsDialog::JpegSlider() const {
    return Single<framework::Slider>(QStringLiteral("JpegSlider"));
}
framework::Label* qnPrefsDialog::SliderValue() const {
    return Single<framework::Label>(QStringLiteral("SliderValue"));
}
HwEditField* qnPrefsDialog::StageSize(int index) const {
    // The width and height fields share one name, so the lookup needs the index as well; Single,
    // which goes by name alone, would not tell them apart.
    return dynamic_cast<HwEditField*>(ControlByNameIndex(QStringLiteral("StageSize"), index));
}
framework::RadioButton* qnPrefsDialog::StageMode(int index) const {
    return dynamic_cast<framework::RadioButton*>(ControlByNameIndex(QStringLiteral("StageMode"), index));
}
framework::PopupMenu* qnPrefsDialog::TextCopyMenu() const {
    return Single<framework::PopupMenu>(QStringLiteral("TextCopyMenu"));
}
framework::PopupMenu* qnPrefsDialog::TextPasteMenu() const {
    return Single<framework::PopupMenu>(QStringLiteral("TextPasteMenu"));
}
framework::CheckBox* qnPrefsDialog::TextCheck1() const {
    return Single<framework::CheckBox>(QStringLiteral("TextCheck1"));
}
framework::PopupMenu* qnPrefsDialog::ControlTypeMenu() const {
    return Single<framework::PopupMenu>(QStringLiteral("ControlTypeMenu"));
}
framework::Canvas* qnPrefsDialog::cnvs(int index) const {
    return dynamic_cast<framework::Canvas*>(ControlByNameIndex(QStringLiteral("cnvs"), index));
}

void qnPrefsDialog::DoEvent(const QString& command, const framework::Variant& value) {
    // Everything except "Open" goes on to the base class, button presses included; "Open" itself
    // is handled here alone.
    if (!framework::TextEquals(command, u"Open")) {
        qnButtonDialog::DoEvent(command, value);
        return;
    }
    // The slash separates the rows, so no row's text may contain one. Rows are appended, which
    // means that a second "Open" would list them twice.
    const auto fill = [](framework::PopupMenu* menu, const QString& rows) {
        for (const QString& row : rows.split(QLatin1Char('/')))
            menu->AddRow(row);
    };
    // The order of the rows is part of the stored data, since Run saves the index of the chosen
    // row: 1 stands for opening the last used document. Moving a row or inserting one before
    // others would change the meaning of preferences already saved. The two text menus below
    // follow the same rule.
    fill(StartMenu(), QStringLiteral("新規書類を作成/最後に使った書類を開く/何もしない"));
    fill(TextCopyMenu(),
         QStringLiteral(
             "単純テキストとしてコピー/アウトラインテキストとしてコピー/階層付きテキストとしてコピー"));
    fill(TextPasteMenu(), QStringLiteral("テッセルとしてペースト/ノートとしてペースト"));
    const qnAppContext& app = qnAppContext::Instance();
    // The design names come from the application's resources. If these are absent, or the entry is
    // not an array object, the menu is left without rows.
    if (const auto designs =
            app.xp ? app.xp->Value(QStringLiteral("ControlMenuItems")).ObjectAs<HwArrayObject>() : nullptr) {
        // Added in the order of the array, because the design too is stored as a row index.
        for (const QString& name : designs->strs)
            ControlTypeMenu()->AddRow(name);
    }
}

QString qnPrefsDialog::CheckOnOK() {
    // Answers the message that refuses OK, or the empty text to accept. The checks stop at the
    // first failure: an image size of 50 with a stage of 20 x 20 reports only the image size. An
    // empty field counts as 0 and is refused like 99, while 100 passes.
    if (LeadingNumber(MaxField()->text()) < 100)
        return QStringLiteral("無効な最大イメージサイズです¥r¥r100 以上に設定してください。");
    // A stage of new documents must be one that a document can have.
    if (LeadingNumber(StageSize(0)->text()) < 100 || LeadingNumber(StageSize(1)->text()) < 100)
        return QStringLiteral("無効なステージサイズです¥r¥r100 x 100 以上に設定してください。");
    return {};
}
