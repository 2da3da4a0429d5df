// The settings menu of the selection: built afresh from the selected tessels every time it
// opens, popped up at the pointer, and its choice routed to the elements or to the canvas.
#include "controlbox/qnControlBox.h"

#include "controlbox/qnControlBoxHost.h"
#include "elements/qnElementGroup.h"
#include "elements/qnElementMenu.h"
#include "framework/MenuAdapter.h"
#include "framework/Text.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"
#include "services/callbacks/HwPurge.h"
#include "sprites/HwSpriteCanvas.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <functional>

using framework::MenuItem;
using framework::MenuItemPtr;
using framework::TextEquals;
using namespace qnElementMenu;

namespace {

const QString kSeparator = QStringLiteral("-");

// The commands of the canvas that the menu's items and the elements' items carry; a tag
// naming anything else is never sent.
const QStringList& Vocabulary() {
    static const QStringList commands = {
        QStringLiteral("Duplicate"),      QStringLiteral("Detach"),
        QStringLiteral("Align"),          QStringLiteral("Resolve"),
        QStringLiteral("ApplyDefault"),   QStringLiteral("SetDefault"),
        QStringLiteral("ResetDefault"),   QStringLiteral("ChangeBox"),
        QStringLiteral("ChangeLineSize"), QStringLiteral("ChangeLineColor"),
        QStringLiteral("ChangeFont"),     QStringLiteral("ChangeFont_ShowPanel"),
        QStringLiteral("ChangeTxSize"),   QStringLiteral("ChangeTxColor"),
        QStringLiteral("ChooseColor"),    QStringLiteral("ChangeElement"),
        QStringLiteral("LoadImage"),
    };
    return commands;
}

bool InVocabulary(const QString& command) {
    return Vocabulary().contains(command, Qt::CaseInsensitive);
}

// A setting of the selection: the first tessel's value, or the mixed marker as soon as another
// tessel differs. Texts compare without regard to case.
struct Setting {
    // The common value as text, or kMixed when the tessels differ.
    QString value;
    bool mixed = false;
};

// The list must not be empty, as the first tessel gives the value to compare with. The search
// stops at the first tessel that differs.
Setting TextSetting(const qnNodeList& tessels, const std::function<QString(const qnNode&)>& of) {
    Setting s{of(*tessels.front())};
    for (const auto& t : tessels) {
        if (!TextEquals(of(*t), s.value))
            return {kMixed, true};
    }
    return s;
}

// Gives the number as decimal text, so that it can be compared with the item values: sizes 12 and
// 12 give "12", sizes 12 and 14 give kMixed. The list must not be empty here either.
Setting NumberSetting(const qnNodeList& tessels, const std::function<std::int32_t(const qnNode&)>& of) {
    const std::int32_t first = of(*tessels.front());
    for (const auto& t : tessels) {
        if (of(*t) != first)
            return {kMixed, true};
    }
    return {QString::number(first)};
}

// The title stands for "no choice matched" until a matching choice replaces it. AppendColours
// reads it in that sense, so a value submenu must start with it.
MenuItemPtr ValueSubmenu() {
    return std::make_shared<MenuItem>(kNoChoiceTitle);
}

// A choice of a value submenu, checked and naming the submenu when it holds the current value;
// the mixed marker checks nothing.
void AppendChoice(MenuItem& submenu, const QString& text, const QString& command, const QString& itemValue,
                  const Setting& current) {
    // The tag carries the command and its value in one text, which DoMenu takes apart again at the
    // first zero character.
    auto item = Append(submenu, text, JoinTag({command, itemValue}));
    if (!current.mixed)
        CheckIfCurrent(submenu, *item, itemValue, current.value);
}

// Numbers compare as numbers: "05" is 5.
void AppendNumberChoice(MenuItem& submenu, const QString& text, const QString& command,
                        const QString& itemValue, const Setting& current) {
    auto item = Append(submenu, text, JoinTag({command, itemValue}));
    // The mixed test comes first because toInt gives 0 for a text that is no number, which would
    // match the choice of value 0. Once the numbers agree, itemValue is passed as the current
    // value too, as "05" and "5" would differ as texts.
    if (!current.mixed && itemValue.toInt() == current.value.toInt())
        CheckIfCurrent(submenu, *item, itemValue, itemValue);
}

struct ColourEntry {
    QString name;
    QString value;
};

const std::vector<ColourEntry>& Colours() {
    static const std::vector<ColourEntry> table = [] {
        // Names and values pair by position, レッド with 255,0,0. Both lists are split at spaces, so
        // no entry may contain one.
        const QStringList names =
            QStringLiteral("レッド グリーン ブルー イエロー シアン マゼンタ ホワイト グレー ブラック")
                .split(u' ');
        const QStringList values =
            QStringLiteral(
                "255,0,0 0,255,0 0,0,255 255,255,0 0,255,255 255,0,255 255,255,255 127,127,127 0,0,0")
                .split(u' ');
        std::vector<ColourEntry> entries;
        for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
            entries.push_back({names[i], values[i]});
        return entries;
    }();
    return table;
}

// The nine colours, a separator and the custom colour; a colour that is none of the listed
// ones titles the submenu as custom.
void AppendColours(MenuItem& submenu, const QString& command, const Setting& current) {
    for (const ColourEntry& colour : Colours())
        AppendChoice(submenu, colour.name, command, colour.value, current);
    Append(submenu, kSeparator);
    // The tag has three parts: ChooseColor, the colour to start from and the command that finishes
    // the choice, for example ChooseColor, 255,0,0 and ChangeLineColor. IsMenuCommand checks the
    // last part, so the order matters.
    Append(submenu, QStringLiteral("カスタムカラー..."),
           JoinTag({QStringLiteral("ChooseColor"), current.value, command}));
    // An unchanged title means that no choice so far held the current colour. That includes the
    // choices the caller added, such as the automatic one, so a caller must append those before it
    // calls AppendColours.
    if (submenu.Text() == kNoChoiceTitle && !current.mixed)
        submenu.SetText(QStringLiteral("   カスタムカラー"));
}

// The alignments need several tessels, which is state 1; removing overlaps stays enabled in every
// state.
MenuItemPtr LayoutSubmenu(std::int32_t controlState) {
    auto layout = std::make_shared<MenuItem>(QStringLiteral("レイアウト"));
    const bool several = controlState == 1;
    const QString align = QStringLiteral("Align");
    Append(*layout, QStringLiteral("縦一列に並べなおす"), JoinTag({align, QStringLiteral("Normal")}))
        ->SetEnabled(several);
    Append(*layout, kSeparator);
    Append(*layout, QStringLiteral("左に整列"), JoinTag({align, QStringLiteral("Left")}))
        ->SetEnabled(several);
    Append(*layout, QStringLiteral("右に整列"), JoinTag({align, QStringLiteral("Right")}))
        ->SetEnabled(several);
    Append(*layout, QStringLiteral("縦に均等配置"), JoinTag({align, QStringLiteral("Vertical")}))
        ->SetEnabled(several);
    Append(*layout, kSeparator);
    Append(*layout, QStringLiteral("テッセル同士の重なりを解消する"), QStringLiteral("Resolve"));
    return layout;
}

// The list must not be empty: the first tessel's level names the entry for registering a default.
MenuItemPtr DefaultStyleSubmenu(const qnNodeList& tessels) {
    const qnNode& first = *tessels.front();
    const QStringList levelNames =
        QStringLiteral("第1階層 子なし/第1階層 子あり/第2階層/第3階層/第4階層以降").split(u'/');
    // lastLevel is the index into the level names, so 2 gives 第2階層; value() yields an empty text
    // for an index outside the list. The name goes in before the split, which still gives four
    // texts because no level name contains a slash.
    const QStringList texts = QStringLiteral("デフォルトスタイル/この階層（$level）のデフォルトとして登録/"
                                             "デフォルトスタイルを適用/この階層のデフォルトをリセット")
                                  .replace(QStringLiteral("$level"), levelNames.value(first.lastLevel))
                                  .split(u'/');
    // Only the mixed flag is used: the reset entry speaks of one level, so tessels of different
    // levels disable it.
    const Setting level = NumberSetting(tessels, [](const qnNode& t) { return t.lastLevel; });

    auto submenu = std::make_shared<MenuItem>(texts[0]);
    Append(*submenu, texts[2], QStringLiteral("ApplyDefault"));
    Append(*submenu, kSeparator);
    Append(*submenu, texts[1], QStringLiteral("SetDefault"))->SetEnabled(tessels.size() == 1);
    // Whether the level has a recorded default is asked only for one level.
    const bool resetable =
        !level.mixed && qnAppContext::Instance()
                            .DoStyles(QStringLiteral("IsResetable"), tessels.front(), framework::Variant())
                            .BooleanValue();
    Append(*submenu, texts[3], QStringLiteral("ResetDefault"))->SetEnabled(resetable);
    return submenu;
}

// Two captions differ from the value behind them: 0 means automatic, while the transparent line
// shown as 0pt is stored as -1.
MenuItemPtr LineSizeSubmenu(const qnNodeList& tessels) {
    const Setting current = NumberSetting(tessels, [](const qnNode& t) { return t.lineSize; });
    const QString command = QStringLiteral("ChangeLineSize");
    auto submenu = ValueSubmenu();
    AppendNumberChoice(*submenu, QStringLiteral("自動"), command, QStringLiteral("0"), current);
    Append(*submenu, kSeparator);
    AppendNumberChoice(*submenu, QStringLiteral("0pt (透明)"), command, QStringLiteral("-1"), current);
    Append(*submenu, kSeparator);
    for (const QString& size : QStringLiteral("1/2/3/5/7").split(u'/'))
        AppendNumberChoice(*submenu, size + QStringLiteral("pt"), command, size, current);
    return submenu;
}

// The automatic choice carries an empty value and is added before the colours, so that
// AppendColours does not take an automatic line colour for a custom one.
MenuItemPtr LineColourSubmenu(const qnNodeList& tessels) {
    const Setting current = TextSetting(tessels, [](const qnNode& t) { return t.lineColor; });
    const QString command = QStringLiteral("ChangeLineColor");
    auto submenu = ValueSubmenu();
    AppendChoice(*submenu, QStringLiteral("自動"), command, QString(), current);
    Append(*submenu, kSeparator);
    AppendColours(*submenu, command, current);
    return submenu;
}

// Offers the system font, the recent fonts from the comma-separated preference and the font panel,
// whose command carries no value.
MenuItemPtr FontSubmenu(const qnNodeList& tessels) {
    const Setting current = TextSetting(tessels, [](const qnNode& t) { return t.textFont; });
    const QString command = QStringLiteral("ChangeFont");
    auto submenu = ValueSubmenu();
    AppendChoice(*submenu, QStringLiteral("システム"), command, QString(), current);
    Append(*submenu, kSeparator);
    // An empty list of recent fonts offers none.
    const QString recent = qnAppContext::Instance().PrefValue(QStringLiteral("recentFonts")).StringValue();
    for (const QString& name : recent.split(u',', Qt::SkipEmptyParts))
        AppendChoice(*submenu, name, command, name, current);
    Append(*submenu, kSeparator);
    Append(*submenu, QStringLiteral("その他のフォント..."), QStringLiteral("ChangeFont_ShowPanel"));
    // The title is set here in every case because the current font need not be among the recent
    // ones, and then no choice would have named it.
    if (current.mixed)
        submenu->SetText(kNoChoiceTitle);
    else if (current.value.isEmpty())
        submenu->SetText(QStringLiteral("   システム"));
    else
        submenu->SetText(QStringLiteral("   ") + current.value);
    return submenu;
}

// A size that is not listed, such as 13, checks nothing and leaves the submenu with its neutral
// title.
MenuItemPtr TextSizeSubmenu(const qnNodeList& tessels) {
    const Setting current = NumberSetting(tessels, [](const qnNode& t) { return t.textSize; });
    auto submenu = ValueSubmenu();
    for (const QString& size : QStringLiteral("9 10 11 12 14 16 18 20 24 36 54 72").split(u' '))
        AppendNumberChoice(*submenu, size + QStringLiteral("pt"), QStringLiteral("ChangeTxSize"), size,
                           current);
    return submenu;
}

MenuItemPtr TextColourSubmenu(const qnNodeList& tessels) {
    const Setting current = TextSetting(tessels, [](const qnNode& t) { return t.textColor; });
    const QString command = QStringLiteral("ChangeTxColor");
    auto submenu = ValueSubmenu();
    AppendChoice(*submenu, QStringLiteral("自動"), command, QString(), current);
    Append(*submenu, kSeparator);
    // The value is a word in place of a colour: the text follows the line colour. It too must come
    // before AppendColours, which would otherwise title the submenu as custom.
    AppendChoice(*submenu, QStringLiteral("ラインカラー"), command, QStringLiteral("lineColor"), current);
    Append(*submenu, kSeparator);
    AppendColours(*submenu, command, current);
    return submenu;
}

} // namespace

// For ChooseColor the argument holds the colour and then the finishing command, so 255,0,0
// followed by ChangeLineColor passes on its second part. For LoadImage the first part counts. A
// missing part reads as an empty text, which is not in the vocabulary, so the tag is refused.
bool qnControlBox::IsMenuCommand(const QString& command, const QString& argument) {
    if (!InVocabulary(command))
        return false;
    // The commands that finish another one name it in their argument: the colour picker after
    // the current colour, the picture chooser first.
    if (TextEquals(command, u"ChooseColor"))
        return InVocabulary(argument.section(QChar(0), 1, 1));
    if (TextEquals(command, u"LoadImage"))
        return InVocabulary(argument.section(QChar(0), 0, 0));
    return true;
}

// Builds the menu in two stages: duplicate, detach and layout come for every state, while the
// style entries and those of the elements need selected tessels and state 0 or 1. Without a canvas
// the selection counts as empty.
MenuItemPtr qnControlBox::_GetControlMenu() {
    static const qnNodeList nothing;
    const qnNodeList& tessels = c ? c->SelNodes() : nothing;
    auto menu = std::make_shared<MenuItem>();

    Append(*menu, QStringLiteral("複製する"), QStringLiteral("Duplicate"))->SetEnabled(tessels.size() == 1);
    // A single top tessel among the selected ones is enough to disable detaching for them all.
    bool noTopTessel = true;
    for (const auto& t : tessels) {
        if (t->IsTopNode()) {
            noTopTessel = false;
            break;
        }
    }
    Append(*menu, QStringLiteral("切り離す"), QStringLiteral("Detach"))->SetEnabled(noTopTessel);
    Append(*menu, kSeparator);
    menu->Append(LayoutSubmenu(controlState));
    // The submenus below read the first tessel without a test, so an empty selection must end here
    // whatever controlState says.
    if ((controlState != 0 && controlState != 1) || tessels.empty())
        return menu;

    menu->Append(DefaultStyleSubmenu(tessels));
    Append(*menu, kSeparator);
    AppendHeader(*menu, QStringLiteral("シェイプ"));
    const Setting shape = TextSetting(tessels, [](const qnNode& t) { return t.boxStyle; });
    auto shapes = ValueSubmenu();
    AppendChoice(*shapes, kNoneCaption, QStringLiteral("ChangeBox"), QString(), shape);
    Append(*shapes, kSeparator);
    AppendChoice(*shapes, QStringLiteral("ライン"), QStringLiteral("ChangeBox"), QStringLiteral("line"),
                 shape);
    Append(*shapes, kSeparator);
    // For tessels of different shapes the value passed on is the marker kMixed, not the first
    // tessel's shape.
    xAddShapeMenu(*shapes, shape.value);
    menu->Append(shapes);
    Append(*menu, kSeparator);
    AppendHeader(*menu, QStringLiteral("ラインサイズ / ラインカラー"));
    menu->Append(LineSizeSubmenu(tessels));
    menu->Append(LineColourSubmenu(tessels));
    Append(*menu, kSeparator);
    AppendHeader(*menu, QStringLiteral("フォント / フォントサイズ / カラー"));
    menu->Append(FontSubmenu(tessels));
    menu->Append(TextSizeSubmenu(tessels));
    menu->Append(TextColourSubmenu(tessels));
    Append(*menu, kSeparator);
    // The first tessel's elements add their items on behalf of the whole selection, after the
    // separator above.
    tessels.front()->Elements->AddMenuItems(*menu, tessels);
    // When the menu ends in a separator, for example because the elements added nothing, that last
    // line is dropped.
    if (menu->Count() > 0 && menu->Item(menu->Count() - 1)->IsSeparator())
        menu->Remove(menu->Count() - 1);
    return menu;
}

// Runs the menu from building to command: the chosen item is offered to the first tessel's
// elements, and if they do not take it, its tag is split, checked against the vocabulary and sent
// to the canvas.
void qnControlBox::DoMenu(bool isWaitCursor) {
    const MenuItemPtr menu = _GetControlMenu();
    // The purge runs on every way out of the method but not sooner, because the chosen item is
    // still read after the pop-up has closed.
    const auto purge = qScopeGuard([&] { HwQlLib0805::HwPurge(*menu); });
    MenuItemPtr chosen;
    {
        // The block ends right after the pop-up, so the cursor is restored before any command
        // runs. The guard repeats the condition to keep setting and restoring in pairs.
        if (isWaitCursor)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        const auto restore = qScopeGuard([isWaitCursor] {
            if (isWaitCursor)
                QGuiApplication::restoreOverrideCursor();
        });
        chosen = popUpMenu ? popUpMenu(menu) : framework::MenuAdapter::PopUp(menu);
    }
    if (!chosen || !c)
        return;
    // An answer of true means that the elements have dealt with the choice, and the canvas then
    // gets no command for it.
    if (controlState >= 0 && !c->SelNodes().empty() && c->SelNodes().front()->Elements->DoMenu(*chosen))
        return;
    const QString tag = chosen->Tag().StringValue();
    // Only the first zero character separates: ChangeLineSize, zero, 3 becomes the command
    // ChangeLineSize with the argument 3, while the argument of ChooseColor keeps the separator
    // between its own two parts.
    const qsizetype cut = tag.indexOf(QChar(0));
    const QString command = cut < 0 ? tag : tag.left(cut);
    const QString argument = cut < 0 ? QString() : tag.mid(cut + 1);
    if (!IsMenuCommand(command, argument))
        return;
    // A tag without a separator sends an empty Variant, and one with an empty value sends an empty
    // text, so an automatic choice still arrives with an argument.
    c->DoControl(command, cut < 0 ? framework::Variant() : framework::Variant(argument));
}
