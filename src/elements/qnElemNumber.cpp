/*
 * Turns a tessel's place among its siblings into a number text and stores it, with the width it
 * takes, in the tessel itself. Update1 does this during layout: it finds the place, has
 * _GetNumberStr write it in the style that value selects, measures the bold text on a shared
 * surface and adds the width to widths[3]. The last style and place are remembered, so an
 * unchanged tessel only repeats the claim. ToString later reads the stored text, so it relies on
 * an earlier Update1.
 */
#include "elements/qnElemNumber.h"

#include "elements/qnElementMenu.h"
#include "foundation/strings/HwFont.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnNode.h"
#include "sprites/HwGraphics.h"

#include <QStringList>
#include <algorithm>

namespace {

const QStringList& CapitalLetters() {
    static const QStringList letters =
        QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z").split(QLatin1Char(' '));
    return letters;
}

const QStringList& CapitalNumerals() {
    static const QStringList numerals =
        QStringLiteral("I II III IV V VI VII VIII IX X XI XII XIII XIV XV XVI XVII XVIII XIX XX")
            .split(QLatin1Char(' '));
    return numerals;
}

// Entry position - 1 of the list; "" past its end, where no letter or numeral follows.
QString Nth(const QStringList& list, std::int32_t position) {
    return position >= 1 && position <= list.size() ? list.at(position - 1) : QString();
}

// The number's width depends only on the font, so one surface serves every tessel.
framework::Graphics& MeasuringGraphics() {
    static const framework::PicturePtr surface = framework::NewPicture(1, 1, 32);
    return surface->GetGraphics();
}

} // namespace

qnElemNumber::qnElemNumber() {
    name = QStringLiteral("number");
    type = QStringLiteral("Style");
}

qnElemNumber::~qnElemNumber() = default;

// Position 3 reads 3, C, c, III, iii and 第3章 in the styles a to f. The letters end at 26 and the
// numerals at 20, so position 27 in style b gives an empty text.
QString qnElemNumber::_GetNumberStr(std::int32_t position) const {
    using framework::TextEquals;
    if (TextEquals(value, u"a"))
        return QString::number(position);
    if (TextEquals(value, u"b"))
        return Nth(CapitalLetters(), position);
    if (TextEquals(value, u"c"))
        return Nth(CapitalLetters(), position).toLower();
    if (TextEquals(value, u"d"))
        return Nth(CapitalNumerals(), position);
    if (TextEquals(value, u"e"))
        return Nth(CapitalNumerals(), position).toLower();
    if (TextEquals(value, u"f"))
        return QStringLiteral("第") + QString::number(position) + QStringLiteral("章");
    return {};
}

void qnElemNumber::Update1(bool force, bool&, bool& layoutChanged, bool&, qnLayout& widths, qnLayout&) {
    if (value != _lastVal || force) {
        _lastVal = value;
        // Clearing comes before the early return below, or a style set back to empty would leave
        // the old number in the tessel. The raised layoutChanged also forces a rebuild at an
        // unchanged position.
        n->SetNumber({}, 0);
        layoutChanged = true;
    }
    if (value.isEmpty() || !n->ParentNode())
        return;

    // Every sibling counts, whatever its elements and whether it is shown.
    const auto& siblings = n->ParentNode()->Children();
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == n; });
    // The third child has index 2 and so position 3.
    const auto position = std::int32_t(found - siblings.begin()) + 1;

    if (position != _lastIndex || layoutChanged || force) {
        _lastIndex = position;
        framework::Graphics& g = MeasuringGraphics();
        // The surface is shared and keeps the settings of the tessel measured last, so font, size
        // and weight are set before each measurement.
        g.SetTextFont(HwFont::HwCheckOrDefaultFont(n->textFont));
        g.SetTextSize(n->TextFontSize());
        g.SetBold(true);
        const QString number = _GetNumberStr(position);
        // The bold number and a gap of half the text size.
        n->SetNumber(number,
                     framework::ToInt32(HwGraphics::HwHbStringWidth(g, number) + n->TextFontSize() * 0.5));
        layoutChanged = true;
    }
    // Claimed on each pass that gets here, also when the number was not rebuilt.
    widths[3] += n->NumberWidth();
}

void qnElemNumber::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    // The captions and the codes are in the same order, and the codes must be the ones
    // _GetNumberStr tests for.
    static const auto choices = qnElementMenu::Choices::Split(
        QStringLiteral(
            "1 2 3 .../A B C ... Z/a b c ... z/I II III ... XX/i ii iii ... xx/第1章 第2章 第3章 ..."),
        QStringLiteral("/"), QStringLiteral("a/b/c/d/e/f"), QStringLiteral("/"));
    qnElementMenu::AddValueBlock(menu, tessels, name, QStringLiteral("ナンバリング"), choices);
}

void qnElemNumber::ToString(QString& prefixText, QString&, QString&, QString&) {
    // The tessel is read only when a style is set, so an unconnected element with an empty value
    // gets through.
    prefixText =
        value.isEmpty() ? prefixText.trimmed() : n->NumberText() + QLatin1Char(' ') + prefixText.trimmed();
}
