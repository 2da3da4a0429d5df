/*
 * Shows a two-state check box picture on a tessel and writes the state as a text mark before the
 * tessel's text. The constructor gives the base class a picture table, and the screen and print
 * methods delegate the choice of picture to it. Mouse events on the box's own sprite go to the
 * base class's toggle, while the menu sets the same value for the selected tessels.
 */
#include "elements/qnElemCheck.h"

#include "elements/qnElementMenu.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnNode.h"
#include "sprites/HwSprite.h"

qnElemCheck::qnElemCheck() : qnIconElement(QStringLiteral("check"), 2, 15) {
    name = QStringLiteral("check");
    type = QStringLiteral("Style");
    // One table serves every check box. It is static because _imgs keeps a pointer to it beyond
    // the constructor.
    static std::vector<framework::PicturePtr> table;
    if (table.empty())
        FillTable(table, {QStringLiteral("Resources/System/Element_Check_1.png"),
                          QStringLiteral("Resources/System/Element_Check_2.png")});
    _imgs = &table;
}

qnElemCheck::~qnElemCheck() = default;

framework::PicturePtr qnElemCheck::ScreenPicture() const {
    return TwoStateScreenPicture();
}

framework::PicturePtr qnElemCheck::PrintPicture() const {
    return TwoStatePrintPicture();
}

void qnElemCheck::PlaceSprite() {
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    const auto& picture = _sp->image();
    // Subtracting half the picture's width centres it 7.5 right of _spX: a picture 11 wide starts
    // 2 right of it.
    _sp->x = framework::ToInt32(W[0] + W[7] + _spX + 7.5 - picture->Width() / 2.0);
    _sp->y = framework::ToInt32(H[0] + H[7] + H[1] + 0.7 * n->TextFontSize() - picture->Height() / 2.0);
}

void qnElemCheck::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    static const auto choices = qnElementMenu::Choices::Split(
        QStringLiteral("オフ オン"), QStringLiteral(" "), QStringLiteral("1 2"), QStringLiteral(" "));
    qnElementMenu::AddValueBlock(menu, tessels, name, QStringLiteral("チェックボックス"), choices);
}

void qnElemCheck::ToString(QString& prefixText, QString&, QString&, QString&) {
    if (value.isEmpty())
        return;
    // Any value other than "1" counts as checked.
    const QString mark = value == QLatin1String("1") ? QStringLiteral("[   ] ") : QStringLiteral("[ v ] ");
    prefixText = mark + prefixText.trimmed();
}

bool qnElemCheck::DoMouseEvent(HwSprite* sprite, const QString& eventName, int, int) {
    if (!sprite || !framework::TextEquals(sprite->name, u"check") || !_sp)
        return false;
    return DoToggleMouseEvent(eventName);
}
