/*
 * Runs the button that shows or hides a tessel's children, and keeps its value matched with the
 * tessel's isHideChildren flag. SetaProp pushes the value into the flag, while Update1 pulls the
 * flag back into the value before layout, so the flag wins whenever the two differ at that point.
 * A value set without a tessel waits for NodeConnect to push it. Clicks and menu choices come in
 * through Toggle and DoMenu, and either can change one tessel or its whole subtree.
 */
#include "elements/qnElemVisible.h"

#include "elements/qnElementGroup.h"
#include "elements/qnElementHost.h"
#include "elements/qnElementMenu.h"
#include "framework/MenuItem.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "model/qnNode.h"
#include "sprites/HwSprite.h"

#include <QGuiApplication>
#include <QStringList>

qnElemVisible::qnElemVisible() : qnIconElement(QStringLiteral("visible"), 4, 20) {
    // This name is the key for attributes, property paths and menu tags; the sprite is recognised
    // by the other string, in DoMouseEvent.
    name = QStringLiteral("isHidden");
    type = QStringLiteral("Data");
    static std::vector<framework::PicturePtr> table;
    if (table.empty())
        FillTable(table, {QStringLiteral("Resources/System/Element_Visible_1.png"),
                          QStringLiteral("Resources/System/Element_Visible_2.png")});
    _imgs = &table;
}

qnElemVisible::~qnElemVisible() = default;

void qnElemVisible::NodeConnect(qnNode* tessel) {
    qnIconElement::NodeConnect(tessel);
    // Without this push the next Update1 would find the flag still at its old state and overwrite
    // the value that was set before the connection.
    if (_isFlagPending && n)
        n->isHideChildren = value == QLatin1String("2");
    _isFlagPending = false;
}

void qnElemVisible::XmlLoad(const framework::XmlNode& el) {
    // The tessel's own "isHideChildren" decides after a read.
    qnIconElement::XmlLoad(el);
    // A push left over from an earlier SetaProp would otherwise overwrite the flag at the next
    // connection.
    _isFlagPending = false;
}

void qnElemVisible::SetaProp(const QString& prop, const QString& newValue) {
    qnIconElement::SetaProp(prop, newValue);
    if (!n) {
        _isFlagPending = true;
        return;
    }
    // The flag must be set before the update, because Update1 takes the value from it.
    n->isHideChildren = value == QLatin1String("2");
    n->Update(0);
}

void qnElemVisible::Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged,
                            qnLayout& widths, qnLayout& heights) {
    const bool hidden = value == QLatin1String("2");
    // With the flag set, an empty value becomes 2 and the button appears. With the flag clear, 2
    // becomes 1, but an empty value stays empty, so no button turns up unasked.
    if (n && n->isHideChildren != hidden)
        value = n->isHideChildren ? QStringLiteral("2") : QStringLiteral("1");
    qnIconElement::Update1(force, textChanged, layoutChanged, lineChanged, widths, heights);
}

framework::PicturePtr qnElemVisible::ScreenPicture() const {
    return TwoStateScreenPicture();
}

framework::PicturePtr qnElemVisible::PrintPicture() const {
    return TwoStatePrintPicture();
}

void qnElemVisible::PlaceSprite() {
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    const auto& picture = _sp->image();
    _sp->x = framework::ToInt32(W[0] + W[7] + W[2] + W[3] + _spX + 10 - picture->Width() / 2.0);
    _sp->y = framework::ToInt32(H[0] + H[7] + H[1] + 0.7 * n->TextFontSize() - picture->Height() / 2.0);
}

void qnElemVisible::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    using namespace qnElementMenu;
    static const QStringList texts = QStringLiteral("表示/隠す/'隠す' になっているテッセルをすべて '表示' "
                                                    "に/'表示' になっているテッセルをすべて '隠す' に")
                                         .split(QLatin1Char('/'));
    AppendHeader(menu, QStringLiteral("子を隠すボタン"));
    auto submenu = std::make_shared<framework::MenuItem>(kNoChoiceTitle);
    const QString current = SelectionValue(tessels, name);
    // Choosing this item empties the value, which takes the button away.
    AppendValueItem(*submenu, kNoneCaption, name, QString(), current);
    Append(*submenu, QStringLiteral("-"));
    AppendValueItem(*submenu, texts[0], name, QStringLiteral("1"), current);
    AppendValueItem(*submenu, texts[1], name, QStringLiteral("2"), current);
    Append(*submenu, QStringLiteral("-"));
    // Show and hide all work on the subtree of one tessel.
    const bool oneParent = tessels.size() == 1 && !tessels.front()->Children().empty();
    const QString local = name + QStringLiteral(".DoMenu");
    // The tag carries three fields, the local command, ShowHideAll and the new value, which DoMenu
    // takes apart again at the null characters.
    Append(*submenu, texts[2], JoinTag({local, QStringLiteral("ShowHideAll"), QStringLiteral("1")}))
        ->SetEnabled(oneParent);
    Append(*submenu, texts[3], JoinTag({local, QStringLiteral("ShowHideAll"), QStringLiteral("2")}))
        ->SetEnabled(oneParent);
    menu.Append(submenu);
    Append(menu, QStringLiteral("-"));
}

bool qnElemVisible::DoMouseEvent(HwSprite* sprite, const QString& eventName, int, int) {
    if (!sprite || !framework::TextEquals(sprite->name, u"visible") || !_sp || !n)
        return false;
    // Every event of the button is its own: no selection, no drag, no editing.
    return DoToggleMouseEvent(eventName);
}

void qnElemVisible::Toggle(const QString& newValue) {
    // SendChange affects this tessel alone; the other branch issues its own command for each
    // tessel it changes.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
        xShowHideAll(newValue);
    else
        SendChange(newValue);
    if (n && n->IsOnCanvas())
        qnElementHost::Of(n)->DoSelect(QStringLiteral("Update"));
}

bool qnElemVisible::DoMenu(framework::MenuItem& item, bool) {
    const QString tag = item.Tag().StringValue();
    // The element name in the prefix keeps this element from taking another element's local
    // command.
    if (!framework::TextStartsWith(tag, QString(name + QStringLiteral(".DoMenu"))))
        return false;
    if (!framework::TextEquals(tag.section(QChar(0), 1, 1), u"ShowHideAll"))
        return false;
    xShowHideAll(tag.section(QChar(0), 2, 2));
    return true;
}

void qnElemVisible::xShowHideAll(const QString& v) {
    if (!n)
        return;
    std::vector<qnNodePtr> tessels;
    // The tessels are gathered before the first change, so the loop runs over a fixed list while
    // the commands and yields go on.
    n->GetAllNodes(tessels);
    for (const auto& t : tessels) {
        // Tessels without a button stay without one.
        if (framework::Val(t->Elements->GetaProp(name)) > 0 && t->IsOnCanvas())
            qnElementHost::Of(t.get())->OperateEdit(QStringLiteral("ChangeElement"), name, v, t);
        framework::LoopYield();
    }
}
