// Zoom: the view's scale in steps of a fixed table, show all, and the zoom button with its menu.
#include "canvas/qnButtonCanvas.h"
#include "canvas/qnMainCanvas.h"

#include "framework/Canvas.h"
#include "framework/Graphics.h"
#include "framework/MenuAdapter.h"
#include "framework/MenuItem.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "resources/qnResManager.h"
#include "sprites/HwSlicePicture.h"

#include <QCursor>
#include <QStringList>
#include <cmath>

using framework::ToInt32;

namespace {

// The zoom table: the steps, a separator and show all. Made at the first call of DoZoom and
// shared by every canvas for the rest of the run, with the button's pictures.
struct ZoomStatics {
    std::shared_ptr<HwSlicePicture> sp;
    framework::PicturePtr zoomImg;
    framework::PicturePtr arrowImg;
    // Names and values run in parallel: entry i of one belongs to entry i of the other, and a menu
    // item's tag is that index. Both lists must keep the same length and order.
    QStringList names;
    QStringList vals;

    double Value(qsizetype index) const { return framework::Val(vals.at(index)); }
};

ZoomStatics& Statics() {
    static ZoomStatics statics = [] {
        ZoomStatics s;
        s.sp = qnResManager::GetSlicePicture(qnButtonCanvas::FramePath());
        s.zoomImg = qnResManager::GetPicture(QStringLiteral("Resources/System/ZoomIcon.png"));
        s.arrowImg = qnResManager::GetPicture(QStringLiteral("Resources/System/MenuArrows.png"));
        // The label of the last entry is put in before the split, so it must not contain a slash.
        QString labels = QStringLiteral("50%/75%/100%/200%/400%/-/%ShowAll%");
        labels.replace(QStringLiteral("%ShowAll%"), QStringLiteral("全体を表示"));
        s.names = labels.split(u'/');
        s.vals = QStringLiteral("0.5/0.75/1.0/2.0/4.0/-/-1").split(u'/');
        return s;
    }();
    return statics;
}

// These limits equal the first and last steps of the table. If the table gets a smaller or larger
// step, they must follow, or _ZoomTo cuts it off.
constexpr double kSmallestZoom = 0.5;
constexpr double kLargestZoom = 4.0;

// Shows the wait cursor on the canvas while it lives.
class WaitCursor {
public:
    // The old cursor is copied before the body replaces it, and the destructor puts that copy
    // back.
    explicit WaitCursor(QWidget& widget) : _widget(widget), _old(widget.cursor()) {
        widget.setCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { _widget.setCursor(_old); }
    // A copy would set the old cursor back too early, when the first of the two ends.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& _widget;
    QCursor _old;
};

} // namespace

// The other commands lead back here with "Set", which goes to _ZoomShowAll for -1 and to _ZoomTo
// for a scale.
void qnMainCanvas::DoZoom(const QString& command, const framework::Variant& value) {
    ZoomStatics& s = Statics();
    if (framework::TextEquals(command, u"ZoomIn") || framework::TextEquals(command, u"ZoomOut")) {
        // Starts one past the end to mean not found. A scale that is not in the table is then
        // clamped to the last entry, show all, whose -1 is dropped below.
        qsizetype index = s.vals.size();
        for (qsizetype i = 0; i < s.vals.size(); ++i) {
            // Exact comparison works here because the scale was set from this same table, and its
            // steps have exact binary forms.
            if (s.Value(i) == _view.Zoom()) {
                index = i;
                break;
            }
        }
        index += framework::TextEquals(command, u"ZoomIn") ? 1 : -1;
        index = std::clamp<qsizetype>(index, 0, s.vals.size() - 1);
        const double step = s.Value(index);
        // Drops the separator and show all. ZoomIn goes from 1.0 at index 2 to 2.0 at index 3, but
        // from 4.0 it reaches the separator and does nothing. ZoomOut at 0.5 is clamped to index 0
        // and sets 0.5 again.
        if (step > 0)
            DoZoom(QStringLiteral("Set"), step);
    } else if (framework::TextEquals(command, u"Set")) {
        const double factor = value.DoubleValue();
        if (ToInt32(factor) == -1)
            _ZoomShowAll();
        else
            _ZoomTo(factor);
    } else if (framework::TextEquals(command, u"HandleMenu")) {
        const std::shared_ptr<framework::MenuItem> menu = _GetZoomMenu();
        // A pressed button is shown before the menu opens.
        if (QWidget* holder = window())
            holder->repaint();
        const framework::MenuItemPtr chosen = framework::MenuAdapter::PopUp(menu);
        if (!chosen)
            return;
        const qsizetype index = ToInt32(framework::Val(chosen->Tag().StringValue()));
        if (index >= 0 && index < s.vals.size())
            DoZoom(QStringLiteral("Set"), s.Value(index));
    } else if (framework::TextEquals(command, u"ZoomBt.MouseDown")) {
        // The flag makes _PaintZoomButton draw the pressed frame while the menu is open. A choice
        // repaints the button through _ZoomTail with the flag still set, so the last paint, after
        // it is cleared, is needed to show the button released.
        _gestures.buttons.zoom = true;
        DoZoom(QStringLiteral("ZoomBt.Paint"));
        DoZoom(QStringLiteral("HandleMenu"));
        _gestures.buttons.zoom = false;
        DoZoom(QStringLiteral("ZoomBt.Paint"));
    } else if (framework::TextEquals(command, u"ZoomBt.Paint")) {
        _PaintZoomButton();
    }
}

// Made for each opening, so the check follows the current scale. The separator and show all have
// values that no scale takes, so they stay unmarked.
std::shared_ptr<framework::MenuItem> qnMainCanvas::_GetZoomMenu() const {
    const ZoomStatics& s = Statics();
    auto base = std::make_shared<framework::MenuItem>();
    for (qsizetype j = 0; j < s.names.size(); ++j) {
        auto item = std::make_shared<framework::MenuItem>(s.names.at(j), QString::number(j));
        item->SetChecked(s.Value(j) == _view.Zoom());
        base->Append(item);
    }
    return base;
}

void qnMainCanvas::_ZoomTo(double factor) {
    // Nothing sends other factors; a zero, negative or endless one would make the view endless.
    if (!std::isfinite(factor) || factor <= 0 || !drawArea)
        return;
    _view.SetZoom(std::clamp(factor, kSmallestZoom, kLargestZoom));
    // The old rectangle is kept because its centre is read after the new one is made. With a
    // control 800 wide and a view from 0 to 800, going to 2.0 gives a width of 400; the centre 400
    // less 200 puts the left edge at 200.
    const HwRectPtr old = drawArea;
    const HwRectPtr view = HwRect::New(old->left, old->top, ToInt32(old->left + Width() / _view.Zoom()),
                                       ToInt32(old->top + Height() / _view.Zoom()));
    // The centre of the view stays where it was.
    view->Locate(ToInt32(old->xCenter() - view->width() / 2.0),
                 ToInt32(old->yCenter() - view->height() / 2.0));
    drawArea = view;
    _ZoomTail();
}

void qnMainCanvas::_ZoomShowAll() {
    // Without nodes, a view or a visible control there is no ratio to work out, so the scale
    // stays.
    if (!NodesRect() || NodesRect()->width() < 1 || !drawArea || Width() <= 0 || Height() <= 0)
        return;
    const HwRect& nodes = *NodesRect();
    // The tighter direction sets the scale. Nodes of 1250 x 500 in a control of 1000 x 800 are
    // wider in proportion, 2.5 against 1.25, so f is 1000 / 1250 = 0.8.
    const double f = double(nodes.width()) / nodes.height() < double(Width()) / Height()
                         ? double(Height()) / nodes.height()
                         : double(Width()) / nodes.width();
    const ZoomStatics& s = Statics();
    // Nodes too large even for the smallest step get that step, and part of them stays outside the
    // view.
    if (f < s.Value(0)) {
        _view.SetZoom(s.Value(0));
    } else if (f < 1) {
        // Takes the step at or below f, so that the nodes still fit: 0.8 lies between 0.75 and 1.0
        // and gives 0.75. As f is below 1, the search ends by the 1.0 entry and does not reach the
        // separator.
        for (qsizetype j = 1; j < s.vals.size(); ++j) {
            if (s.Value(j - 1) <= f && f < s.Value(j)) {
                _view.SetZoom(s.Value(j - 1));
                break;
            }
        }
    } else {
        // A small map is not enlarged beyond its natural size.
        _view.SetZoom(1.0);
    }
    const HwRectPtr old = drawArea;
    const HwRectPtr view = HwRect::New(old->left, old->top, ToInt32(old->left + Width() / _view.Zoom()),
                                       ToInt32(old->top + Height() / _view.Zoom()));
    // Unlike _ZoomTo, the view is centred on the nodes; the old corner only served to work out the
    // size.
    view->Locate(ToInt32(nodes.xCenter() - view->width() / 2.0),
                 ToInt32(nodes.yCenter() - view->height() / 2.0));
    drawArea = view;
    _ZoomTail();
}

// Common end of both ways to zoom. It must run after the new drawArea is in place, since scroll
// bars and drawing are brought up to date from here. The named guard keeps the wait cursor until
// the button is painted.
void qnMainCanvas::_ZoomTail() {
    const WaitCursor wait(*this);
    DoScroll(QStringLiteral("Update"));
    Redraw(false, nullptr);
    DoZoom(QStringLiteral("ZoomBt.Paint"));
}

void qnMainCanvas::_PaintZoomButton() {
    // The cast also gives null when the control is missing or is no canvas, and the button is then
    // left alone.
    auto* control = dynamic_cast<framework::Canvas*>(_WindowControl(QStringLiteral("ZoomBt")));
    if (!control || control->Width() <= 0 || control->Height() <= 0)
        return;
    const ZoomStatics& s = Statics();
    qnButtonCanvas button(*control);
    const std::int32_t w = button.Width();
    const std::int32_t h = button.Height();
    // Rounded to a whole percentage, so 0.75 reads "75%".
    const QString label = QString::number(std::lround(_view.Zoom() * 100)) + u'%';
    // The frame is drawn first, as the icon, label and arrows go on top of it.
    button.DrawFrame(s.sp, _gestures.buttons.zoom);
    framework::Graphics& g = button.Graphics();
    if (s.zoomImg)
        g.DrawPicture(*s.zoomImg, 4, h / 2 - s.zoomImg->Height() / 2);
    const std::int32_t labelWidth = ToInt32(g.StringWidth(label));
    // Centred, then moved 3 to the right. The icon stands at the left edge and the arrows at the
    // right.
    g.DrawString(label, ToInt32(w / 2.0 - labelWidth / 2.0 + 3), ToInt32(h / 2.0 + g.TextSize() / 2));
    if (s.arrowImg)
        g.DrawPicture(*s.arrowImg, w - s.arrowImg->Width() - 5, h / 2 - s.arrowImg->Height() / 2);
    // Comes last, when the whole button has been drawn.
    button.Show();
}
