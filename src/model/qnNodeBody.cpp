// The body of a tessel: its box picture, selection frame and text, on screen and for printing.
#include "model/qnNode.h"

#include "foundation/strings/HwFont.h"
#include "framework/Application.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Thread.h"
#include "model/qnAppContext.h"
#include "resources/qnBoxStyle.h"
#include "resources/qnResManager.h"
#include "sprites/HwGraphics.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

#include <QPainter>
#include <QPainterPath>

using framework::ToInt32;

namespace {

const framework::Color kBlack = framework::Color::RGB(0, 0, 0);
const framework::Color kWhite = framework::Color::RGB(255, 255, 255);

// The selection frame's slice picture of the default control-box design, the one the control
// box holds as its tessel frame; fetched at the first body drawn and then shared by all tessels.
const std::shared_ptr<HwSlicePicture>& SelectionFrame() {
    static const std::shared_ptr<HwSlicePicture> frame =
        qnResManager::GetSlicePicture(QStringLiteral("Resources/System/Control/NodeSelBox.slice"));
    return frame;
}

std::int32_t Scaled(double scale, double value) {
    return scale == 0 ? ToInt32(value) : ToInt32(scale * value);
}

// A white picture whose mask holds one anti-aliased horizontal line: the box of a line style.
framework::PicturePtr LineBoxPicture(std::int32_t w, std::int32_t h, double y, double lineWidth, double off,
                                     std::int32_t shadowOffset, std::int32_t blur, bool shadow) {
    framework::PicturePtr picture = HwPicture::HwNewPicture(w, h, 32, true, kWhite, false, kBlack);
    const framework::PicturePtr mask = HwPicture::HwNewPicture(w, h, 32, true, kWhite, false, kBlack);
    if (lineWidth == 1.0)
        lineWidth = 1.2;
    // The platform draws top-down; the line's y is measured from the top as the context's
    // bottom-up yq = height - y - off is from the bottom.
    const double lineY = y + off;
    mask->GetGraphics().Paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(Qt::black);
        pen.setWidthF(lineWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, lineY), QPointF(w, lineY));
    });
    picture->SetMask(mask);
    if (shadow)
        HwPicture::HwDropShadow(picture, 0, shadowOffset, 0.7, blur);
    return picture;
}

} // namespace

// The recipes of the body's pictures. Each holds what its picture depends on; the key names
// all of it, so that equal boxes, frames and texts are painted once and shared.
namespace {

framework::PicturePtr TransparentPicture(std::int32_t w, std::int32_t h) {
    return HwPicture::HwNewPicture(w, h, 32, true, kWhite, true, kWhite);
}

HwPictureRecipePtr LineBoxRecipe(std::int32_t w, std::int32_t h, double y, double lineWidth, double off,
                                 std::int32_t shadowOffset, std::int32_t blur) {
    auto recipe = std::make_shared<HwPictureRecipe>();
    recipe->width = std::max(w, 0);
    recipe->height = std::max(h, 0);
    const bool shadow = qnAppContext::IsUseShadow();
    recipe->key = HwRecipeKey('l')
                      .Add(w)
                      .Add(h)
                      .Add(y)
                      .Add(lineWidth)
                      .Add(off)
                      .Add(shadowOffset)
                      .Add(blur)
                      .Add(shadow)
                      .Bytes();
    recipe->make = [=] { return LineBoxPicture(w, h, y, lineWidth, off, shadowOffset, blur, shadow); };
    return recipe;
}

HwPictureRecipePtr SliceRecipe(char kind, const std::shared_ptr<HwSlicePicture>& slices, std::int32_t w,
                               std::int32_t h, double scale) {
    auto recipe = std::make_shared<HwPictureRecipe>();
    const auto size = slices->PictureSize(w, h, scale);
    const bool dummy = slices->IsDummy();
    // A dummy shape has no picture: it shows nothing rather than holding none.
    recipe->width = dummy ? std::max(w, 1) : size[0];
    recipe->height = dummy ? std::max(h, 1) : size[1];
    recipe->key = HwRecipeKey(kind).Add(slices.get()).Add(w).Add(h).Add(scale).Bytes();
    recipe->make = [=, width = recipe->width, height = recipe->height] {
        framework::PicturePtr picture = dummy ? nullptr : slices->GetPicture(w, h, scale);
        return picture ? picture : TransparentPicture(width, height);
    };
    return recipe;
}

struct TextLayout {
    QString body;
    QString numberText;
    QString font;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t numberWidth = 0;
    std::int32_t fontSize = 0;
    std::int32_t lineHeight = 0;
};

framework::PicturePtr TextPicture(const TextLayout& t) {
    const framework::PicturePtr textPicture =
        TransparentPicture(std::max(t.width - 4, 1), std::max(t.height, 1));
    framework::Graphics& g = textPicture->Mask(true)->GetGraphics();
    g.SetForeColor(kBlack);
    g.SetTextFont(HwFont::HwCheckOrDefaultFont(t.font));
    g.SetTextSize(t.fontSize);
    g.SetBold(false);
    if (!t.body.isEmpty()) {
        // Lines below the picture are not drawn; a line is drawn only as far as it is measured.
        const QStringList lines = t.body.split(QChar(13));
        for (qsizetype i = 0; i < lines.size() && double(t.lineHeight) * double(i) <= t.height; ++i)
            HwGraphics::HwHbDrawString(g, lines[i].left(qnNode::kMaxMeasuredChars), t.numberWidth,
                                       t.fontSize + t.lineHeight * std::int32_t(i), 0);
    }
    if (t.numberWidth > 0) {
        g.SetBold(true);
        HwGraphics::HwHbDrawString(g, t.numberText, 0, t.fontSize, 0);
    }
    return textPicture;
}

HwPictureRecipePtr TextRecipe(TextLayout t) {
    auto recipe = std::make_shared<HwPictureRecipe>();
    recipe->width = std::max(t.width - 4, 1);
    recipe->height = std::max(t.height, 1);
    recipe->key = HwRecipeKey('t')
                      .Add(t.width)
                      .Add(t.height)
                      .Add(t.numberWidth)
                      .Add(t.fontSize)
                      .Add(t.lineHeight)
                      .AddText(t.font)
                      .AddText(t.numberText)
                      .AddText(t.body)
                      .Bytes();
    recipe->make = [t = std::move(t)] { return TextPicture(t); };
    return recipe;
}

} // namespace

void qnNode::_DrawSelectionBox(HwSprite& selBox) {
    const std::shared_ptr<HwSlicePicture>& frame = SelectionFrame();
    if (!frame)
        return;
    if (!frame->IsDummy())
        selBox.setImageRecipe(SliceRecipe('s', frame, _nBounds->width(), _nBounds->height(), 0));
    selBox.x = 0;
    selBox.y = 0;
}

void qnNode::_DrawBody(double scale) {
    _spGrBody->x = _nBounds->left;
    _spGrBody->y = _nBounds->top;
    const std::int32_t w = Scaled(scale, _nBounds->width());
    const std::int32_t h = Scaled(scale, _nBounds->height());

    HwPictureRecipePtr box;
    if (_boxStyle->isLine) {
        // The joint's y is in the tessel's frame; the picture starts at the box's top.
        double lineY = _jointYLR[0] - _nBounds->top;
        double lineWidth = _lineSize;
        double off = -0.5;
        std::int32_t shadowOffset = 1;
        std::int32_t blur = 4;
        if (scale != 0) {
            lineY *= scale;
            lineWidth *= scale;
            off *= scale;
            shadowOffset = ToInt32(scale * 1);
            blur = ToInt32(scale * 4);
        }
        box = LineBoxRecipe(w, h, lineY, lineWidth, off, shadowOffset, blur);
    } else {
        box = SliceRecipe('b', _boxStyle, w, h, scale);
    }
    const HwSpritePtr boxSprite = BodySprite(QStringLiteral("body"));
    if (scale == 0) {
        boxSprite->setImageRecipe(box);
        boxSprite->backColor = kWhite;
    } else {
        boxSprite->printRecipe = std::move(box);
    }

    if (scale == 0) {
        // The frame is fetched with the first body drawn, while the resources are those the
        // map was drawn with, though it is shown only from a tessel's first selection.
        [[maybe_unused]] const auto& frame = SelectionFrame();
        if (const HwSpritePtr selBox = BodySprite(QStringLiteral("selBox")))
            _DrawSelectionBox(*selBox);
    }

    TextLayout layout;
    layout.body = _txBody;
    layout.numberText = _txNumStr;
    layout.font = textFont;
    layout.width = Scaled(scale, _layoutWds[3]);
    layout.height = Scaled(scale, _layoutHts[3]);
    layout.numberWidth = Scaled(scale, _txNumWd);
    layout.fontSize = Scaled(scale, _txFontSize);
    layout.lineHeight = Scaled(scale, ToInt32(_txFontSize * 1.4));
    if (scale == 0) {
        _spText->setImageRecipe(TextRecipe(std::move(layout)));
        _spText->x = _layoutWds[0] + _layoutWds[7] + _layoutWds[2] + 2;
        _spText->y = _layoutHts[0] + _layoutHts[7] + _layoutHts[1];
        _spText->Update(0);
    } else {
        _spText->printRecipe = TextRecipe(std::move(layout));
    }
}

void qnNode::_DrawPrintPictures(double scale) {
    _DrawBody(scale);
    if (!IsTopNode())
        _DrawLine(scale);
    Elements->Draw(scale);
}

void qnNode::SetPrintImage(double scale) {
    if (!IsRoot() && _spGrBody && _boxStyle)
        _DrawPrintPictures(scale);
    for (const auto& child : _ndChildren) {
        child->SetPrintImage(scale);
        framework::LoopYield();
    }
    // Timer and user events may run while a large map's print pictures are made.
    for (int i = 0; i < 3; ++i)
        framework::Application::DoEvents(-1);
}

void qnNode::SetPrintImageWithin(double scale, const HwRect& meets, const HwRect& before,
                                 std::vector<qnNodePtr>& made) {
    if (!_boundsG.Meets(meets))
        return;
    if (!IsRoot() && _spGrBody && _boxStyle) {
        HwRect own = _spGrBody->_boundsG;
        if (!IsTopNode() && _spLine) {
            const HwRect& line = _spLine->_boundsG;
            own = HwRect(std::min(own.left, line.left), std::min(own.top, line.top),
                         std::max(own.right, line.right), std::max(own.bottom, line.bottom));
        }
        if (own.Meets(meets) && !own.Meets(before)) {
            _DrawPrintPictures(scale);
            made.push_back(std::static_pointer_cast<qnNode>(shared_from_this()));
        }
    }
    for (const auto& child : _ndChildren)
        child->SetPrintImageWithin(scale, meets, before, made);
}

framework::PicturePtr qnNode::GetImage() {
    const HwRectPtr r = _spGrBody->GetBounds(true);
    const framework::PicturePtr picture = HwPicture::HwNewPicture(
        r->width(), r->height(), 32, true, framework::Color::RGB(0xAA, 0xAA, 0xAA), false, kBlack);
    _spGrBody->_DoDraw(picture->GetGraphics(), r, 1, 1);
    return picture;
}
