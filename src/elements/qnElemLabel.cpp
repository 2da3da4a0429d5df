/*
 * Lays a coloured label over a tessel's content area, behind its text, and picks a text colour
 * that reads on it. The value is empty for no label, the word "lineColor", or a colour as text.
 * Update1 creates or removes the sprite when the value changes, UpdateColours settles the label
 * and text colours, and Draw fits the sliced picture to the current layout. All three rest on _sp,
 * which exists only while there is a label.
 */
#include "elements/qnElemLabel.h"

#include "elements/qnElementMenu.h"
#include "foundation/strings/HwColor.h"
#include "framework/MenuItem.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnNode.h"
#include "resources/qnResManager.h"
#include "sprites/HwSlicePicture.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteGroup.h"

namespace {

// Split once and then shared. Names and values pair by position, and the values are the very texts
// stored in the element, which lets the menu find the current one.
const qnElementMenu::Choices& FixedColours() {
    static const qnElementMenu::Choices colours = qnElementMenu::Choices::Split(
        QStringLiteral("レッド グリーン ブルー イエロー シアン マゼンタ ホワイト グレー ブラック"),
        QStringLiteral(" "),
        QStringLiteral("255,0,0 0,255,0 0,0,255 255,255,0 0,255,255 255,0,255 255,255,255 127,127,127 0,0,0"),
        QStringLiteral(" "));
    return colours;
}

} // namespace

qnElemLabel::qnElemLabel() : qnSpriteElement(QStringLiteral("label")) {
    name = QStringLiteral("labelColor");
    type = QStringLiteral("Style");
    _slice = qnResManager::GetSlicePicture(QStringLiteral("Resources/System/label.slice"));
}

qnElemLabel::~qnElemLabel() = default;

framework::Color qnElemLabel::TextColorOn(const framework::Color& labelColor) {
    // All three channels must reach 128 for black text. White gets black text, but yellow
    // (255,255,0) gets white because its blue is 0, and so does the grey 127,127,127.
    const bool light = labelColor.red >= 128 && labelColor.green >= 128 && labelColor.blue >= 128;
    return light ? framework::Color::RGB(0, 0, 0) : framework::Color::RGB(255, 255, 255);
}

void qnElemLabel::Update1(bool force, bool&, bool& layoutChanged, bool&, qnLayout&, qnLayout&) {
    if (value != _lastVal || force) {
        _lastVal = value;
        isNeedToDraw = true;
        // The sprite has to be made or removed first, since the colour is then set on whatever
        // sprite is left.
        _ResetSprites(!value.isEmpty());
        if (_sp)
            _sp->backColor = HwColor::HwColor(value);
        // Without the label the tessel redraws its body and text.
        if (value.isEmpty())
            layoutChanged = true;
    }
}

// The line colour can change while the value stays "lineColor", which Update1 would not notice, so
// it is fetched anew on each call. The label's colour must be settled before the text colour is
// derived from it.
void qnElemLabel::UpdateColours() {
    if (!_sp)
        return;
    if (framework::TextEquals(value, u"lineColor"))
        _sp->backColor = n->DrawnLineColor();
    n->TextSprite()->backColor = TextColorOn(_sp->backColor);
}

void qnElemLabel::Draw(double scale) {
    if (!_sp)
        return;
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    // The whole content area, one pixel more on each side.
    std::int32_t width = W[2] + W[3] + W[4] + 2;
    std::int32_t height = H[1] + H[2] + H[5] + 2;
    if (scale != 0) {
        width = framework::ToInt32(width * scale);
        height = framework::ToInt32(height * scale);
    }
    const auto picture = _slice ? _slice->GetPicture(width, height, scale) : nullptr;
    _sp->visible = true;
    // A print takes only the picture, made at the scaled size; the sprite's screen picture and
    // position stay as they are.
    if (scale != 0) {
        _sp->printImage = picture;
        return;
    }
    if (picture)
        _sp->setImage(picture);
    // Starting one pixel early matches the two pixels added to the size: content that starts at 10
    // and is 50 wide gets a label that starts at 9 and is 52 wide.
    _sp->x = W[0] + W[7] - 1;
    _sp->y = H[0] + H[7] - 1;
}

// Does nothing when the sprite's presence already fits show, so repeated calls neither add a
// second label nor lose its place in the group.
void qnElemLabel::_ResetSprites(bool show) {
    if (show && !_sp) {
        _sp = std::make_shared<HwSprite>(_spriteName, PlaceholderPicture(), 0, 0);
        HwSpriteGroup& body = *n->BodyGroup();
        // AddSprite appends, which would leave the label in front of the body's other sprites; the
        // move that follows puts it behind them.
        body.AddSprite(_sp);
        // Directly above the box picture.
        n->MoveAppendedBodySprite(_sp, 1);
        return;
    }
    if (!show && _sp)
        RemoveSprite();
}

void qnElemLabel::AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) {
    using namespace qnElementMenu;
    const auto& colours = FixedColours();
    AppendHeader(menu, QStringLiteral("ラベル"));
    auto submenu = std::make_shared<framework::MenuItem>(kNoChoiceTitle);
    const QString current = SelectionValue(tessels, name);
    AppendValueItem(*submenu, kNoneCaption, name, QString(), current);
    Append(*submenu, QStringLiteral("-"));
    AppendValueItem(*submenu, QStringLiteral("ラインカラー"), name, QStringLiteral("lineColor"), current);
    Append(*submenu, QStringLiteral("-"));
    for (qsizetype i = 0; i < colours.names.size(); ++i)
        AppendValueItem(*submenu, colours.names[i], name, colours.values[i], current);
    Append(*submenu, QStringLiteral("-"));
    Append(*submenu, QStringLiteral("カスタムカラー..."),
           JoinTag({QStringLiteral("ChooseColor"), current, QStringLiteral("ChangeElement"), name}));
    // The selection shares a colour that no item carries.
    if (submenu->Text() == kNoChoiceTitle && current != kMixed)
        submenu->SetText(QStringLiteral("   カスタムカラー"));
    menu.Append(submenu);
    Append(menu, QStringLiteral("-"));
}

void qnElemLabel::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    qnSpriteElement::DeclareReferences(visitor);
    // The pointer is passed without ownership and may be null, a case Draw also allows for.
    visitor.Field(QStringLiteral("_slice"), _slice.get());
}
