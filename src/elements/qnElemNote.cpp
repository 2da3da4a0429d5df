/*
 * Lays out, paints and handles clicks on the note block of a tessel. Update1 wraps the note to the
 * width known so far and claims height in row 5; Update3 wraps it again once the final widths and
 * heights are known; Draw paints from what those two left in note, noteSize, textSize and noteXY.
 * On screen the painting is put off through a recipe, while for printing it is done at once.
 * Without a sprite, the layout and drawing steps claim and paint nothing.
 */
#include "elements/qnElemNote.h"

#include "elements/qnElementHost.h"
#include "foundation/rect/HwRect.h"
#include "foundation/strings/HwFont.h"
#include "foundation/strings/HwStringMeasure.h"
#include "framework/Clock.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "model/qnNode.h"
#include "sprites/HwGraphics.h"
#include "sprites/HwPicture.h"
#include "sprites/HwRenderCache.h"
#include "sprites/HwSprite.h"

#include <algorithm>
#include <cmath>

namespace {

// With a first click at tick 100, a second at 124 still makes a double click and one at 125 does
// not.
constexpr std::int32_t kDoubleClickTicks = 25;

// The last single click on a note, shared by every note of every document.
std::int32_t dClickTime = 0;
QString dClicNdName;

// What the note's picture is painted from, in the scale it is painted at.
struct NoteLayout {
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::int32_t textSize = 0;
    std::int32_t textX = 0;
    std::int32_t textY = 0;
    std::int32_t ruleWidth = 0;
    QString text;
};

// The mask starts white and darker means more solid: the text at 0x11 is almost full, the rule at
// 0xAA about a third. Colour is left out, so a new tint needs no new picture.
framework::PicturePtr NotePicture(const NoteLayout& layout) {
    const auto white = framework::Color::RGB(255, 255, 255);
    // White everywhere; the mask carries the text and the rule, which the sprite tints.
    const auto picture = HwPicture::HwNewPicture(layout.width, layout.height, 32, true, white, true, white);
    framework::Graphics& g = picture->Mask()->GetGraphics();
    g.SetTextFont(HwFont::HwCheckOrDefaultFont(QString()));
    g.SetForeColor(framework::Color::RGB(0x11, 0x11, 0x11));
    g.SetTextSize(layout.textSize);
    HwGraphics::HwDrawStringLines(g, layout.text, layout.textX, layout.textY, 0);
    g.SetPenWidth(layout.ruleWidth);
    g.SetForeColor(framework::Color::RGB(0xAA, 0xAA, 0xAA));
    g.DrawLine(0, 0, picture->Width(), 0);
    return picture;
}

// The note is painted when its sprite is first drawn, not when the tessel is laid out.
HwPictureRecipePtr NoteRecipe(NoteLayout layout) {
    auto recipe = std::make_shared<HwPictureRecipe>();
    recipe->width = layout.width;
    recipe->height = layout.height;
    // Every field of the layout goes into the key. A field added to NoteLayout must be added here
    // too, or notes that differ only in it would share a key.
    recipe->key = HwRecipeKey('n')
                      .Add(layout.width)
                      .Add(layout.height)
                      .Add(layout.textSize)
                      .Add(layout.textX)
                      .Add(layout.textY)
                      .Add(layout.ruleWidth)
                      .AddText(layout.text)
                      .Bytes();
    // The layout is moved away here, so size and key have to be taken from it first.
    recipe->make = [layout = std::move(layout)] { return NotePicture(layout); };
    return recipe;
}

} // namespace

qnElemNote::qnElemNote() : qnSpriteElement(QStringLiteral("Note")) {
    name = QStringLiteral("noteMode");
    type = QStringLiteral("Style");
}

qnElemNote::~qnElemNote() = default;

// The zero character keeps font name and size apart, so two different pairs cannot run together
// into the same key.
QString qnElemNote::FontKey() const {
    return n->textFont + QChar(0) + QString::number(n->textSize);
}

void qnElemNote::Update1(bool force, bool&, bool&, bool&, qnLayout& widths, qnLayout& heights) {
    if (!n)
        return;
    using framework::TextEquals;
    const QString fontKey = FontKey();
    // The widest of the rows so far, and at least 1. With widths[1] at 120, the middle row at 30 +
    // 80 + 20 and widths[5] at 0, it is 130, and the text wraps at 126.
    const std::int32_t available = std::max({widths[1], widths[2] + widths[3] + widths[4], widths[5], 1});
    const bool noteOrValueChanged = n->note != _oNote || !TextEquals(value, _oValue);
    if (force || noteOrValueChanged || !TextEquals(fontKey, _oFontKey) || available != _oWidth) {
        // Done before _sp is tested, because the reset decides whether there is a sprite to
        // measure for.
        if (noteOrValueChanged)
            _ResetSprites(!n->note.isEmpty());
        if (_sp) {
            _autoSize[0] = available - 4;
            // Four fifths of the title's size but not under 10: a title of 20 gives 16, one of 12
            // gives 10.
            textSize = std::max(10, framework::ToInt32(0.8 * n->TextFontSize()));
            note = HwString::HwGetWrapped(n->note, available - 4, n->textFont, textSize, 3);
            _autoSize[1] = HwString::HwGetHeight(note, textSize, false, QString(), 0);
            isNeedToDraw = true;
        }
        _oNote = n->note;
        _oFontKey = fontKey;
        _oValue = value;
        _oWidth = available;
    }
    if (!_sp)
        return;
    // Outside the test for changes, because the row's height is added up anew at each call. The 8
    // is the margin above and below the text, which Update3 takes off again.
    noteXY = {0, heights[5]};
    heights[5] += _autoSize[1] + 8;
    widths[5] = std::max(widths[5], available);
}

void qnElemNote::Update3(bool&, bool& layoutChanged, bool&, const qnLayout& widths, const qnLayout& heights) {
    if (!_sp)
        return;
    if (layoutChanged)
        isNeedToDraw = true;
    if (isNeedToDraw) {
        noteSize = {widths[5] - 4, heights[5] - 8};
        // A line counts as 1.4 times the text size: a height of 70 at size 10 gives 5 lines. At
        // least one line is kept in a very low box.
        const std::int32_t lines = framework::ToInt32(std::round(noteSize[1] / (textSize * 1.4)));
        note = HwString::HwGetWrapped(n->note, noteSize[0], n->textFont, textSize, std::max(1, lines));
    }
    // The note takes the title's colour.
    if (n->TextSprite())
        _sp->backColor = n->TextSprite()->backColor;
}

// Scale 0 is the screen and is painted at 1. For printing every measure is multiplied before
// painting, so a block 130 wide at scale 2 is painted 260 wide, not enlarged afterwards.
void qnElemNote::Draw(double scale) {
    if (!_sp)
        return;
    const double k = scale == 0 ? 1 : scale;
    const auto scaled = [k](double v) { return framework::ToInt32(v * k); };
    NoteLayout layout;
    // Puts back the margins that Update3 took off; the text offsets 2 and 4 are half of them,
    // which centres the text block.
    layout.width = std::max(1, scaled(noteSize[0] + 4));
    layout.height = std::max(1, scaled(noteSize[1] + 8));
    layout.textSize = scaled(textSize);
    layout.textX = scaled(2);
    layout.textY = scaled(4);
    layout.ruleWidth = scaled(1);
    layout.text = note;
    if (scale != 0) {
        _sp->printImage = NotePicture(layout);
        return;
    }
    _sp->setImageRecipe(NoteRecipe(std::move(layout)));
    const qnLayout& W = n->LayoutWidths();
    const qnLayout& H = n->LayoutHeights();
    _sp->x = W[0] + W[7] + noteXY[0];
    _sp->y = H[0] + H[7] + H[1] + H[2] + noteXY[1];
}

bool qnElemNote::DoMouseEvent(HwSprite* sprite, const QString& eventName, int, int) {
    using framework::TextEquals;
    if (!sprite || !TextEquals(sprite->name, u"Note") || !n)
        return false;
    if (TextEquals(eventName, u"MouseDown")) {
        const std::int32_t now = framework::Ticks();
        // The name has to match as well, so quick clicks on two differently named tessels do not
        // count as a double click.
        if (now < dClickTime + kDoubleClickTicks && TextEquals(n->name, dClicNdName)) {
            if (n->IsOnCanvas())
                qnElementHost::Of(n)->OperateEdit(QStringLiteral("Input"), QStringLiteral("Note"),
                                                  n->SharedNode(), framework::Variant());
            return true;
        }
        // A first click is only remembered, and the answer stays false so that the event goes on.
        dClickTime = now;
        dClicNdName = n->name;
    } else if (TextEquals(eventName, u"MouseEnter")) {
        // The dots at the end are the sign that the wrapped note was cut.
        if (note.endsWith(QStringLiteral("...")) && n->IsOnCanvas()) {
            const auto box = n->GetNodeBounds(true);
            // The balloon is as wide as the box but at least 250: a box of 180 gives 250, one of
            // 300 gives 300, and no box gives 250.
            const auto anchor = HwRect::New(0, 0, std::max(250, box ? box->width() : 0), 0);
            const auto bounds = _sp->GetBounds(true);
            anchor->Locate(bounds->left - 3, bounds->top);
            qnElementHost::Of(n)->DoBalloon(QStringLiteral("Show"), n->note, anchor, QString(), 0);
        }
    } else if (TextEquals(eventName, u"MouseExit")) {
        if (n->IsOnCanvas())
            qnElementHost::Of(n)->DoBalloon(QStringLiteral("Hide"), QString(), nullptr, QString(), 0);
    }
    return false;
}
