#include "elements/qnIconElement.h"

#include "elements/qnElementHost.h"
#include "framework/Text.h"
#include "model/qnNode.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSprite.h"
#include "sprites/HwSpriteCanvas.h"

qnIconElement::qnIconElement(QString spriteName, int column, std::int32_t claim)
    : qnSpriteElement(std::move(spriteName)), _column(column), _claim(claim) {}

qnIconElement::~qnIconElement() = default;

void qnIconElement::FillTable(std::vector<framework::PicturePtr>& table, const QStringList& paths) {
    const auto count = paths.size();
    table.assign(std::size_t(count * 2), nullptr);
    for (qsizetype i = 0; i < count; ++i) {
        auto full = qnResManager::GetPicture(paths[i]);
        // A missing resource must not leave the elements without any picture to show.
        if (!full)
            full = PlaceholderPicture();
        table[std::size_t(count + i)] = full;
        table[std::size_t(i)] = HwPicture::HwResize(full, full->Width() / 4, full->Height() / 4, true);
    }
}

void qnIconElement::Update1(bool force, bool&, bool&, bool&, qnLayout& widths, qnLayout&) {
    if (value != _lastVal || force) {
        _lastVal = value;
        isNeedToDraw = true;
        _ResetSprites(ShowsIcon());
        if (_sp) {
            if (const auto picture = ScreenPicture())
                _sp->setImage(picture);
        }
    }
    if (!_sp)
        return;
    _spX = widths[std::size_t(_column)];
    widths[std::size_t(_column)] += _claim;
}

void qnIconElement::Draw(double scale) {
    if (!_sp)
        return;
    if (scale != 0) {
        if (const auto picture = PrintPicture())
            _sp->printImage = picture;
        return;
    }
    PlaceSprite();
}

void qnIconElement::RestorePicture() {
    if (_sp && _imgs)
        _sp->setImage(_imgs->at(value == QLatin1String("1") ? 0 : 1));
}

framework::PicturePtr qnIconElement::TwoStateScreenPicture() const {
    if (value == QLatin1String("1"))
        return _imgs->at(0);
    if (value == QLatin1String("2"))
        return _imgs->at(1);
    return nullptr;
}

framework::PicturePtr qnIconElement::TwoStatePrintPicture() const {
    return _imgs->at(value == QLatin1String("2") ? 3 : 2);
}

bool qnIconElement::DoToggleMouseEvent(const QString& eventName) {
    using framework::TextEquals;
    if (TextEquals(eventName, u"MouseDown")) {
        _sp->setImage(HwPicture::HwChangeBrightness(_sp->image(), -0.5));
        RedrawNow();
    } else if (TextEquals(eventName, u"MouseUp")) {
        if (IsMouseOnIcon())
            Toggle(value == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
        else
            SetFingerCursor(false);
        RestorePicture();
        RedrawNow();
    } else if (TextEquals(eventName, u"MouseEnter")) {
        SetFingerCursor(true);
    } else if (TextEquals(eventName, u"MouseExit")) {
        SetFingerCursor(false);
    }
    return true;
}

void qnIconElement::SendChange(const QString& newValue) {
    if (n && n->IsOnCanvas())
        qnElementHost::Of(n)->OperateEdit(QStringLiteral("ChangeElement"), name, newValue, n->SharedNode());
}

void qnIconElement::SetFingerCursor(bool on) const {
    if (!n || !n->canvas)
        return;
    if (on)
        n->canvas->setCursor(Qt::PointingHandCursor);
    else
        n->canvas->unsetCursor();
}

bool qnIconElement::IsMouseOnIcon() const {
    return _sp && n && n->canvas && _sp->HitTest(n->canvas->eventMouseX, n->canvas->eventMouseY, false);
}
