/*
 * Shows one of five status icons beside a tessel and adds the matching symbol to its outline line.
 * StatusIndex turns the value into 1 to 5 or 0, and the picture choice, the visibility test and
 * the outline text all go through it. The pictures sit in one table that all status elements
 * share, filled by the first one constructed.
 */
#include "elements/qnElemStatus.h"

#include "elements/qnElementMenu.h"
#include "framework/Numbers.h"
#include "model/qnNode.h"
#include "sprites/HwSprite.h"

#include <QStringList>
#include <cmath>

namespace {

// The outline symbols of the statuses 1 to 5.
const QStringList& Symbols() {
    static const QStringList symbols = QStringLiteral("◯/╳/△/？/！").split(QLatin1Char('/'));
    return symbols;
}

} // namespace

qnElemStatus::qnElemStatus() : qnIconElement(QStringLiteral("status"), 4, 20) {
    name = QStringLiteral("status");
    type = QStringLiteral("Style");
    static std::vector<framework::PicturePtr> table;
    if (table.empty()) {
        QStringList paths;
        for (int i = 1; i <= 5; ++i)
            paths << QStringLiteral("Resources/System/Element_Status_%1.png").arg(i);
        // The paths go in status order, because the lookups below compute a picture's place from
        // the status number.
        FillTable(table, paths);
    }
    _imgs = &table;
}

qnElemStatus::~qnElemStatus() = default;

int qnElemStatus::StatusIndex(const QString& value) {
    const double number = framework::Val(value);
    // The value 3 gives 3, while 0 and 6 both give 0.
    return number >= 1 && number < 6 ? framework::ToInt32(number) : 0;
}

void qnElemStatus::_ResetSprites(bool show) {
    // Acts only when the wanted state differs from the present one, so repeated calls neither add
    // a second sprite nor remove a missing one.
    if (show && !_sp)
        AddSprite(false);
    else if (!show && _sp)
        RemoveSprite();
}

framework::PicturePtr qnElemStatus::ScreenPicture() const {
    const int index = StatusIndex(value);
    return index > 0 ? _imgs->at(std::size_t(index - 1)) : nullptr;
}

framework::PicturePtr qnElemStatus::PrintPicture() const {
    const int index = StatusIndex(value);
    // Print pictures follow the five screen pictures: status 3 is at place 2 for the screen and at
    // 7 for print.
    return index > 0 ? _imgs->at(std::size_t(index + 4)) : nullptr;
}

void qnElemStatus::PlaceSprite() {
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    const auto& picture = _sp->image();
    _sp->x = framework::ToInt32(W[0] + W[7] + W[2] + W[3] + _spX + 10 - picture->Width() / 2.0);
    // At text size 14 the centre lies floor(9.8) = 9 below the summed heights, so a picture 16
    // high starts 1 below them.
    _sp->y = H[0] + H[7] + H[1] + std::int32_t(std::floor(0.7 * n->TextFontSize())) - picture->Height() / 2;
}

void qnElemStatus::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    static const auto choices = qnElementMenu::Choices::Split(
        QStringLiteral("◯/╳/△/？/！"), QStringLiteral("/"), QStringLiteral("1 2 3 4 5"), QStringLiteral(" "));
    qnElementMenu::AddValueBlock(menu, tessels, name, QStringLiteral("ステータスアイコン"), choices);
}

void qnElemStatus::ToString(QString&, QString&, QString& suffixText, QString&) {
    const int index = StatusIndex(value);
    if (index > 0)
        suffixText += QStringLiteral(" (") + Symbols().at(index - 1) + QLatin1Char(')');
}
