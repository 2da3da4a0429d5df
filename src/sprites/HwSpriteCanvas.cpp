#include "sprites/HwSpriteCanvas.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Text.h"
#include "framework/UnhandledException.h"
#include "sprites/HwHitSearch.h"
#include "sprites/HwListenerOrder.h"
#include "sprites/HwPicture.h"
#include "sprites/HwShapeLayer.h"
#include "sprites/HwSpriteGroup.h"
#include "sprites/HwSpriteRelease.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <time.h>

using framework::ToInt32;

namespace {

// Dirty rectangles that overlap by more than this many pixels are merged into their union.
constexpr std::int64_t kMergeOverlap = 300;
// The block-size search of the zoomed copy gives up after this many steps.
constexpr int kMaxBlockSearch = 200;
// Bounds the budget of lines a pace gives, whatever a clock of coarse ticks measured.
constexpr double kMostLinesPerFrame = 1e9;
// From this many listeners on, a list is put in order by a walk of the tree.
constexpr std::size_t kWalkOrderFrom = 32;

// The calling thread's CPU milliseconds: what a pass spent of its own, not what the machine gave
// other work meanwhile.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The events that look for the listener under the pointer.
bool ReadsMouseListeners(const QString& eventName) {
    return framework::TextEquals(eventName, u"MouseDown") || framework::TextEquals(eventName, u"MouseMove") ||
           framework::TextEquals(eventName, u"MouseEnter") || framework::TextEquals(eventName, u"MouseExit");
}

// The sprites pass the types as written; the case-blind comparison is only for other spellings.
bool IsMouseType(const QString& type) {
    return type == u"Mouse" || framework::TextEquals(type, u"Mouse");
}

bool IsFrameType(const QString& type) {
    return type == u"Frame" || framework::TextEquals(type, u"Frame");
}

// The bits of HwSprite::_inListeners: membership of each list, a mark used while compacting, and
// whether the sprite's entry stands in its place in each list.
constexpr std::uint8_t kInFrameList = 1;
constexpr std::uint8_t kInMouseList = 2;
constexpr std::uint8_t kKeptMark = 4;
constexpr std::uint8_t kPlacedInFrameList = 8;
constexpr std::uint8_t kPlacedInMouseList = 16;
// A list with more changes than this share of its entries is sorted whole again.
constexpr std::size_t kPlaceUpToOneIn = 4;
// Up to this many leavers between two reads of a list have their entries emptied where they
// stand; more (a closing document, a deleted branch) are taken out by one compaction.
constexpr std::size_t kHolesUpTo = 8;

HwRect Common(const HwRect& a, const HwRect& b) {
    return HwRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom));
}

} // namespace

HwSpriteCanvas::HwSpriteCanvas(QWidget* parentWidget) : framework::Canvas(parentWidget) {}

HwSpriteCanvas::~HwSpriteCanvas() {
    // Sprites that outlive the control must not point at it.
    if (root)
        root->_Detach();
    for (auto* list : {&_eListeners_frame, &_eListeners_mouse, &_eListeners_key}) {
        for (const HwSpritePtr& sprite : *list) {
            if (sprite && sprite->canvas == this)
                sprite->_Detach();
        }
    }
    ClearListeners();
}

void HwSpriteCanvas::ClearListeners() {
    for (auto* list : {&_eListeners_frame, &_eListeners_mouse}) {
        const std::uint8_t bits = ListenerBit(*list, *this) | PlacedBit(*list);
        for (const HwSpritePtr& sprite : *list)
            if (sprite && (!sprite->canvas || sprite->canvas == this))
                sprite->_inListeners &= std::uint8_t(~bits);
        list->clear();
    }
    _eListeners_key.clear();
    _staleMouse = _staleFrame = 0;
    _listOrder = {};
}

// --- Life cycle -------------------------------------------------------------------------------

void HwSpriteCanvas::InitCanvas() {
    _hasTimer = true;
    root = std::make_shared<HwSpriteGroup>(QString(), nullptr, 0, 0);
    root->canvas = this;
    SetBackdrop(nullptr);
    bufferDepth = 32;
    alphaHitThreshold = 128;
    drawArea = HwRect::New(0, 0, Width(), Height());
    wholeArea = HwRect::New(0, 0, Width(), Height());
    fps = 30;
    isWorking = true;
}

void HwSpriteCanvas::Run() {
    if (!_hasTimer)
        return;
    if (fps <= 0) {
        Stop();
        return;
    }
    SetTimerPeriod(ToInt32(1000.0 / fps));
    SetTimerMode(2);
}

void HwSpriteCanvas::Stop() {
    SetTimerMode(0);
    if (_catchUp)
        _catchUp->stop();
}

void HwSpriteCanvas::Destroy() {
    SetTimerMode(0);
    _hasTimer = false;
    // The scene goes without a disconnect event for each sprite: nothing of it is drawn again.
    // A large scene is freed from the event loop in slices, after the close is over; when the
    // program ends, the listener lists go with the process too, without a walk over them.
    HwSpriteRelease::Later(std::move(root));
    root.reset();
    if (HwSpriteRelease::IsProgramEnding()) {
        HwSpriteRelease::Later(std::move(_eListeners_frame));
        HwSpriteRelease::Later(std::move(_eListeners_mouse));
    }
    ClearListeners();
    ++_frameListEdits;
    _mouseDownSprite.reset();
    _mouseOverSprite.reset();
}

void HwSpriteCanvas::Event_Open() {
    InitCanvas();
    OnOpen();
}

void HwSpriteCanvas::Event_Close() {
    SetTimerMode(0);
    OnClose();
}

void HwSpriteCanvas::Event_Paint() {
    Redraw(true, nullptr);
}

void HwSpriteCanvas::PerformAction() {
    _DoEvent(QStringLiteral("NextFrame"), 0, 0, 0);
    Redraw(false, nullptr);
}

// --- Listener registry and dirty-rectangle queue ---------------------------------------------

std::vector<HwSpritePtr>* HwSpriteCanvas::ListenerList(const QString& type) {
    if (IsMouseType(type))
        return &_eListeners_mouse;
    if (IsFrameType(type))
        return &_eListeners_frame;
    return nullptr;
}

std::uint8_t HwSpriteCanvas::ListenerBit(const std::vector<HwSpritePtr>& list, const HwSpriteCanvas& canvas) {
    return &list == &canvas._eListeners_mouse ? kInMouseList : kInFrameList;
}

std::size_t HwSpriteCanvas::ListIndex(const std::vector<HwSpritePtr>& list) const {
    return &list == &_eListeners_mouse ? 0 : 1;
}

std::uint8_t HwSpriteCanvas::PlacedBit(const std::vector<HwSpritePtr>& list) const {
    return &list == &_eListeners_mouse ? kPlacedInMouseList : kPlacedInFrameList;
}

void HwSpriteCanvas::EventRegister(const QString& type, const HwSpritePtr& sprite, bool on) {
    std::vector<HwSpritePtr>* list = ListenerList(type);
    if (!list || !sprite)
        return;
    // Membership is a bit on the sprite: registering costs no search. A new entry waits at the
    // end until an event reads the list and puts it in its place.
    const std::uint8_t bit = ListenerBit(*list, *this);
    const std::uint8_t placed = PlacedBit(*list);
    ListOrder& order = _listOrder[ListIndex(*list)];
    if (on) {
        if (!(sprite->_inListeners & bit)) {
            sprite->_inListeners = std::uint8_t((sprite->_inListeners | bit) & ~placed);
            list->push_back(sprite);
            if (list == &_eListeners_frame)
                ++_frameListEdits;
        } else if (sprite->_inListeners & placed) {
            // Registered again where it stands (connected elsewhere): its place is found again.
            sprite->_inListeners &= std::uint8_t(~placed);
            ++order.unplaced;
        }
        _eIsNeedSort[ListIndex(*list)] = true;
        return;
    }
    if (!(sprite->_inListeners & bit))
        return;
    const bool wasPlaced = sprite->_inListeners & placed;
    // A few leavers' entries are emptied where they stand; the entries of many leave the list
    // at the next compaction, so that taking many sprites away costs no search and no shift per
    // sprite.
    if (!list->empty() && list->back() == sprite) {
        sprite->_inListeners &= std::uint8_t(~(bit | placed));
        list->pop_back();
        order.ordered = std::min(order.ordered, list->size());
    } else if (!(wasPlaced && EmptyEntryInPlace(*list, *sprite))) {
        sprite->_inListeners &= std::uint8_t(~(bit | placed));
        ++StaleCount(*list);
    }
    if (list == &_eListeners_frame)
        ++_frameListEdits;
    if (StaleCount(*list) > 64 && StaleCount(*list) > list->size() / 2)
        CompactListeners();
}

std::size_t& HwSpriteCanvas::StaleCount(const std::vector<HwSpritePtr>& list) {
    return &list == &_eListeners_mouse ? _staleMouse : _staleFrame;
}

void HwSpriteCanvas::CompactListeners() const {
    auto* self = const_cast<HwSpriteCanvas*>(this);
    self->CompactList(self->_eListeners_mouse);
    self->CompactList(self->_eListeners_frame);
}

bool HwSpriteCanvas::EmptyEntryInPlace(std::vector<HwSpritePtr>& list, const HwSprite& sprite) {
    ListOrder& order = _listOrder[ListIndex(list)];
    if (!root || order.whole || order.unplaced > 0 || order.holes >= kHolesUpTo || StaleCount(list) > 0)
        return false;
    const std::ptrdiff_t at = HwFindInAddressOrder(list, order.ordered, sprite, *root);
    if (at < 0)
        return false;
    // The entry goes last: it may hold the sprite's last reference.
    const HwSpritePtr leaving = std::move(list[std::size_t(at)]);
    leaving->_inListeners &= std::uint8_t(~(ListenerBit(list, *this) | PlacedBit(list)));
    ++order.holes;
    return true;
}

void HwSpriteCanvas::CompactList(std::vector<HwSpritePtr>& list) {
    std::size_t& stale = StaleCount(list);
    ListOrder& order = _listOrder[ListIndex(list)];
    if (stale == 0 && order.holes == 0)
        return;
    if (stale == 0) {
        // Only holes, all among the ordered entries: the list closes up without a look at a
        // sprite.
        const std::size_t end = order.ordered;
        const auto kept = std::remove(list.begin(), list.begin() + std::ptrdiff_t(end), nullptr);
        const std::size_t removed = std::size_t(list.begin() + std::ptrdiff_t(end) - kept);
        list.erase(kept, list.begin() + std::ptrdiff_t(end));
        order.ordered -= removed;
        order.holes = 0;
        return;
    }
    const std::uint8_t bit = ListenerBit(list, *this);
    const std::uint8_t placed = PlacedBit(list);
    std::size_t keptOrdered = 0;
    std::size_t unplaced = 0;
    // A sprite registered again after leaving stands at its later place: keep the last entry
    // of each member, marking the kept ones while the list is walked.
    std::vector<HwSpritePtr> live;
    live.reserve(list.size() - std::min(stale, list.size()));
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!list[i])
            continue;
        HwSprite& sprite = *list[i];
        // The bit of a sprite that has moved on to another canvas is that canvas's.
        const bool member = (sprite._inListeners & bit) && (!sprite.canvas || sprite.canvas == this);
        if (member && !(sprite._inListeners & kKeptMark)) {
            sprite._inListeners |= kKeptMark;
            if (i < order.ordered) {
                ++keptOrdered;
                unplaced += !(sprite._inListeners & placed);
            }
            live.push_back(std::move(list[i]));
        }
    }
    order.ordered = keptOrdered;
    order.unplaced = unplaced;
    order.holes = 0;
    for (const HwSpritePtr& sprite : live)
        sprite->_inListeners &= std::uint8_t(~kKeptMark);
    std::reverse(live.begin(), live.end());
    list.swap(live);
    stale = 0;
}

void HwSpriteCanvas::EventNeedSort(const QString& type) {
    if (std::vector<HwSpritePtr>* list = ListenerList(type)) {
        _eIsNeedSort[ListIndex(*list)] = true;
        _listOrder[ListIndex(*list)].whole = true;
    }
}

void HwSpriteCanvas::ListenersMoved(const HwSpritePtr& sprite) {
    _eIsNeedSort = {true, true};
    if (!sprite)
        return;
    std::vector<HwSprite*> pending{sprite.get()};
    while (!pending.empty()) {
        HwSprite& at = *pending.back();
        pending.pop_back();
        for (const std::uint8_t placed : {kPlacedInMouseList, kPlacedInFrameList}) {
            if (at._inListeners & placed) {
                at._inListeners &= std::uint8_t(~placed);
                ++_listOrder[placed == kPlacedInMouseList ? 0 : 1].unplaced;
            }
        }
        if (at.IsGroup())
            for (const HwSpritePtr& child : static_cast<HwSpriteGroup&>(at)._sprites)
                pending.push_back(child.get());
    }
}

void HwSpriteCanvas::_EventSort(const QString& type) {
    std::vector<HwSpritePtr>* list = ListenerList(type);
    if (!list)
        return;
    CompactList(*list);
    if (list == &_eListeners_frame)
        ++_frameListEdits;
    // A few listeners are sorted by their address texts; many by one walk of the tree, which
    // gives the same order.
    const std::uint8_t bit = ListenerBit(*list, *this);
    const std::uint8_t placed = PlacedBit(*list);
    ListOrder& order = _listOrder[ListIndex(*list)];
    // A few new or moved listeners are put in their places; the others keep theirs.
    const std::size_t changes = list->size() - order.ordered + order.unplaced;
    if (!order.whole && list->size() >= kWalkOrderFrom) {
        if (changes == 0)
            return;
        if (changes * kPlaceUpToOneIn <= list->size() &&
            HwPlaceInAddressOrder(*list, order.ordered, order.unplaced, placed, root)) {
            order = {list->size(), 0, false};
            return;
        }
    }
    const auto isMember = [this, bit](const HwSprite& sprite) {
        return (sprite._inListeners & bit) && (!sprite.canvas || sprite.canvas == this);
    };
    if (list->size() >= kWalkOrderFrom && HwOrderByTreeAddress(*list, isMember, root)) {
        for (const HwSpritePtr& sprite : *list)
            sprite->_inListeners |= placed;
        order = {list->size(), 0, false};
        return;
    }
    // Listeners off the tree, or few of them: their texts decide, and so they do next time.
    order = {0, 0, true};
    std::vector<std::pair<QString, HwSpritePtr>> keyed;
    keyed.reserve(list->size());
    for (const HwSpritePtr& sprite : *list)
        keyed.emplace_back(sprite->_GetAddress(false), sprite);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        (*list)[i] = std::move(keyed[i].second);
}

bool HwSpriteCanvas::_AddDrawRect(const HwRect& rect) {
    if (!wholeArea || !rect.IsIntersect(wholeArea))
        return false;
    // What lies outside the buffer is painted when the view brings the buffer to it, whatever
    // is queued: queuing it would only lengthen the queue that every later rectangle is merged
    // against (after a first pass, every sprite of the map off the view).
    if (_bufPic && !rect.Meets(_bufArea))
        return false;
    // A rectangle inside a queued one is painted with it: the first frame of a map queues every
    // sprite, and most fall inside the rectangle grown so far.
    for (const HwRectPtr& entry : _drawRs)
        if (entry->Holds(rect))
            return true;
    HwRectPtr grown;
    HwRect current = rect;
    for (std::size_t n = _drawRs.size(); n-- > 0;) {
        const HwRect& entry = *_drawRs[n];
        const std::int32_t iw = std::min(entry.right, current.right) - std::max(entry.left, current.left);
        const std::int32_t ih = std::min(entry.bottom, current.bottom) - std::max(entry.top, current.top);
        if (iw > 0 && ih > 0 && std::int64_t(iw) * ih > kMergeOverlap) {
            current = HwRect(std::min(entry.left, current.left), std::min(entry.top, current.top),
                             std::max(entry.right, current.right), std::max(entry.bottom, current.bottom));
            grown = HwRect::New(current.left, current.top, current.right, current.bottom);
            _drawRs.erase(_drawRs.begin() + std::ptrdiff_t(n));
        }
    }
    _drawRs.push_back(grown ? grown : rect.Duplicate());
    return true;
}

// --- Redraw ----------------------------------------------------------------------------------

void HwSpriteCanvas::Redraw(bool paint, const HwRectPtr& rect) {
    if (OnCancelEvent(paint ? QStringLiteral("Paint") : QStringLiteral("Redraw")))
        return;
    if (!root || !wholeArea || !drawArea)
        return;
    const double cpuAtStart = ThreadCpuMs();
    const std::uint64_t linesAtStart = HwShapeLayer::LinesFilled();
    const HwRect& whole = *wholeArea;
    const bool newBuffer = !_bufPic || whole.left != _oIntegers[kWholeLeft] ||
                           whole.top != _oIntegers[kWholeTop] || whole.right != _oIntegers[kWholeRight] ||
                           whole.bottom != _oIntegers[kWholeBottom];
    if (newBuffer) {
        _oIntegers[kWholeLeft] = whole.left;
        _oIntegers[kWholeTop] = whole.top;
        _oIntegers[kWholeRight] = whole.right;
        _oIntegers[kWholeBottom] = whole.bottom;
    }
    const HwRect& view = *drawArea;
    const bool areaChanged = view.left != _oIntegers[kViewLeft] || view.top != _oIntegers[kViewTop] ||
                             view.right != _oIntegers[kViewRight] || view.bottom != _oIntegers[kViewBottom];
    if (areaChanged) {
        _oIntegers[kViewLeft] = view.left;
        _oIntegers[kViewTop] = view.top;
        _oIntegers[kViewRight] = view.right;
        _oIntegers[kViewBottom] = view.bottom;
    }
    root->Update(0);
    if (newBuffer) {
        NewBuffer(NeededBufferArea(true));
        _AddDrawRect(wholeArea);
    } else {
        if (areaChanged)
            FollowView();
        root->_PrepareDrawRects();
        if (rect && Width() > 0 && Height() > 0) {
            const double rx = double(view.width()) / Width();
            const double ry = double(view.height()) / Height();
            const std::int32_t qx = ToInt32(view.left + rect->left * rx);
            const std::int32_t qy = ToInt32(view.top + rect->top * ry);
            const std::int32_t qw = ToInt32(rect->width() * rx);
            const std::int32_t qh = ToInt32(rect->height() * ry);
            _AddDrawRect(HwRect::New(qx, qy, qx + qw, qy + qh));
        }
    }
    const bool copyWholeView = paint || newBuffer || areaChanged;
    framework::Graphics& bufferGraphics = _bufPic->GetGraphics();
    // The first pass as well: a crowded fan in the first view is drawn over the frames after it.
    std::optional<HwShapeLayer::FrameBudget> budget;
    if (linesPerFrame > 0) {
        // A pass that pays what is owed ends at its time as well, whatever its next tiles cost. The
        // time counts from its first lines: what the pass costs before them is the same in every
        // pass, and the more so the more lines it may paint after.
        std::function<bool()> overdue;
        if (_owing && owedFrameMs > 0)
            overdue = [this, since = -1.0]() mutable {
                const double now = ThreadCpuMs();
                if (since < 0)
                    since = now;
                return now - since > owedFrameMs;
            };
        budget.emplace(FrameLines(), _owing, std::move(overdue));
    }
    // Rectangles queued while the queue is painted are painted in the same pass.
    // What lies outside the buffer is painted when the view comes to it.
    for (std::size_t i = 0; i < _drawRs.size(); ++i) {
        const HwRectPtr r0 = _drawRs[i];
        if (!r0->IsIntersect(wholeArea))
            continue;
        const HwRectPtr r = r0->GetIntersect(wholeArea);
        if (!r->Meets(_bufArea))
            continue;
        *r = Common(*r, _bufArea);
        const std::shared_ptr<framework::Graphics> g =
            bufferGraphics.Clip(r->left - _bufArea.left, r->top - _bufArea.top, r->width(), r->height());
        g->SetForeColor(backColor);
        g->FillRect(0, 0, g->Width(), g->Height());
        root->_DoDraw(*g, r, 1.0, 1.0);
        if (!copyWholeView)
            _DrawFromBuffer(r->left, r->top, r->width(), r->height());
    }
    if (copyWholeView)
        _DrawFromBuffer(view.left, view.top, view.width(), view.height());
    _drawRs.clear();
    // What the lines' tiles owe is drawn again in the next frame, as one rectangle: each rectangle
    // drawn asks every line of the layers it meets.
    _owing = budget && !budget->Owed().empty();
    if (_owing) {
        HwRect owed = budget->Owed().front();
        for (const HwRect& part : budget->Owed())
            owed = HwRect(std::min(owed.left, part.left), std::min(owed.top, part.top),
                          std::max(owed.right, part.right), std::max(owed.bottom, part.bottom));
        _AddDrawRect(owed);
    }
    if (newBuffer)
        ++_fullPasses;
    ++_framesDrawn;
    UpdateNow();
    // The pace is the whole pass's, the copy onto the screen included, as the next pass spends it.
    if (_owing) {
        const double spentMs = std::max(ThreadCpuMs() - cpuAtStart, 1.0);
        _linesPerMs = double(HwShapeLayer::LinesFilled() - linesAtStart) / spentMs;
        CatchUpSoon();
    }
    OnPainted();
}

std::int64_t HwSpriteCanvas::FrameLines() const {
    // A pass that starts something new keeps to linesPerFrame, so that it reaches the screen at once.
    if (!_owing || owedFrameMs <= 0)
        return linesPerFrame;
    const double paced = _linesPerMs * owedFrameMs;
    return paced > double(linesPerFrame) ? std::int64_t(std::min(paced, kMostLinesPerFrame)) : linesPerFrame;
}

void HwSpriteCanvas::CatchUpSoon() {
    // Without frames nothing is drawn until they run again.
    if (TimerMode() == 0 || fps <= 0)
        return;
    if (!_catchUp) {
        _catchUp = std::make_unique<QTimer>();
        _catchUp->setSingleShot(true);
        QObject::connect(_catchUp.get(), &QTimer::timeout, this, [this] {
            framework::CatchAtEventBoundary([this] {
                if (_owing && TimerMode() != 0)
                    Redraw(false, nullptr);
            });
        });
    }
    _catchUp->start(0);
}

HwRect HwSpriteCanvas::NeededBufferArea(bool withSlack) const {
    const HwRect& view = *drawArea;
    const HwRect& whole = *wholeArea;
    // The copy onto the control reads up to three blocks of the zoom beyond the view, so the
    // margin covers four.
    std::int32_t margin = 16;
    if (Width() > 0 && view.width() > 0) {
        const double zx = double(Width()) / view.width();
        if (zx != 1.0 && std::isfinite(zx)) {
            double sum = 0.0;
            int n = 0;
            do {
                sum += zx;
                ++n;
            } while (std::llround(sum * 100) != std::llround(sum) * 100 && n < kMaxBlockSearch);
            margin = std::max(margin, 4 * n + 4);
        }
    }
    // With slack a quarter of the view more on each side, so that small scrolls keep the buffer
    // and paint only what they uncover.
    const std::int32_t mx = margin + (withSlack ? std::max(view.width(), 0) / 4 : 0);
    const std::int32_t my = margin + (withSlack ? std::max(view.height(), 0) / 4 : 0);
    const HwRect around(view.left - mx, view.top - my, view.right + mx, view.bottom + my);
    if (!around.Meets(whole))
        return HwRect(whole.left, whole.top, whole.left + std::min(whole.width(), 1),
                      whole.top + std::min(whole.height(), 1));
    return Common(around, whole);
}

void HwSpriteCanvas::NewBuffer(const HwRect& area) {
    _bufArea = area;
    _bufPic = HwPicture::HwNewPicture(area.width(), area.height(), bufferDepth, false,
                                      framework::Color::RGB(0, 0, 0), false, framework::Color::RGB(0, 0, 0));
}

void HwSpriteCanvas::FollowView() {
    if (_bufArea.Holds(NeededBufferArea(false)))
        return;
    const HwRect area = NeededBufferArea(true);
    const framework::PicturePtr old = _bufPic;
    const HwRect oldArea = _bufArea;
    NewBuffer(area);
    // What both hold is copied; the rest is queued and painted in this pass.
    if (!old || !oldArea.Meets(area)) {
        _drawRs.push_back(HwRect::New(area.left, area.top, area.right, area.bottom));
        return;
    }
    const HwRect kept = Common(oldArea, area);
    QPainter painter(&_bufPic->MutableImage());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(kept.left - area.left, kept.top - area.top), old->Image(),
                      QRect(kept.left - oldArea.left, kept.top - oldArea.top, kept.width(), kept.height()));
    painter.end();
    const HwRect strips[] = {
        {area.left, area.top, area.right, kept.top},
        {area.left, kept.bottom, area.right, area.bottom},
        {area.left, kept.top, kept.left, kept.bottom},
        {kept.right, kept.top, area.right, kept.bottom},
    };
    for (const HwRect& strip : strips) {
        if (strip.width() > 0 && strip.height() > 0)
            _drawRs.push_back(HwRect::New(strip.left, strip.top, strip.right, strip.bottom));
    }
}

bool HwSpriteCanvas::ComputeBlockSizes(double zx) {
    if (zx == _oDoubles[kBlockZoom] && _oIntegers[kBlockA] > 0)
        return true;
    if (!std::isfinite(zx) || zx <= 0)
        return false;
    // The smallest number of buffer pixels that the zoom maps onto a whole number of control
    // pixels (to two decimals).
    double sum = 0.0;
    int n = 0;
    do {
        sum += zx;
        ++n;
    } while (std::llround(sum * 100) != std::llround(sum) * 100 && n < kMaxBlockSearch);
    _oIntegers[kBlockA] = n;
    // The nearest whole number: a product just below it must not lose a control pixel.
    _oIntegers[kBlockC] = std::max(1, int(std::lround(zx * n)));
    _oDoubles[kBlockZoom] = zx;
    return true;
}

void HwSpriteCanvas::_DrawFromBuffer(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h) {
    if (!_bufPic || !drawArea || !wholeArea)
        return;
    const HwRect& view = *drawArea;
    const HwRect& whole = *wholeArea;
    const double zx = double(Width()) / view.width();
    const double zy = double(Height()) / view.height();
    if (zx == 1.0) {
        CopyBufferToFront(ToInt32((px - view.left) * zx), ToInt32((py - view.top) * zy), ToInt32(w * zx),
                          ToInt32(h * zy), px - _bufArea.left, py - _bufArea.top, w, h);
        return;
    }
    if (!ComputeBlockSizes(zx))
        return;
    const double a = _oIntegers[kBlockA];
    const std::int32_t c = _oIntegers[kBlockC];
    const double bx = std::floor(px / a);
    const double by = std::floor(py / a);
    const std::int32_t sx = ToInt32((bx - std::floor(whole.left / a) - 1) * a);
    const std::int32_t sy = ToInt32((by - std::floor(whole.top / a) - 1) * a);
    const std::int32_t dx = ToInt32((bx - std::floor(view.left / a) - 1) * c);
    const std::int32_t dy = ToInt32((by - std::floor(view.top / a) - 1) * c);
    const std::int32_t nx = ToInt32(std::floor(w / a) + 3);
    const std::int32_t ny = ToInt32(std::floor(h / a) + 3);
    const std::int32_t ia = _oIntegers[kBlockA];
    // The blocks are counted in wholeArea; the buffer starts where it holds it.
    CopyBufferToFront(dx, dy, c * nx, c * ny, sx + whole.left - _bufArea.left, sy + whole.top - _bufArea.top,
                      ia * nx, ia * ny);
}

void HwSpriteCanvas::CopyBufferToFront(int destX, int destY, int destWidth, int destHeight, int srcX,
                                       int srcY, int srcWidth, int srcHeight) {
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;
    const QImage& buffer = _bufPic->Image();
    // Only the part of the source on the buffer is copied, at the place the whole would take.
    const QRect source(srcX, srcY, srcWidth, srcHeight);
    const QRect present = source.intersected(buffer.rect());
    if (present.isEmpty())
        return;
    const double scaleX = double(destWidth) / srcWidth;
    const double scaleY = double(destHeight) / srcHeight;
    const QRectF target(destX + (present.x() - srcX) * scaleX, destY + (present.y() - srcY) * scaleY,
                        present.width() * scaleX, present.height() * scaleY);
    QImage& front = FrontImage();
    if (front.isNull())
        return;
    QPainter painter(&front);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (target.size() == QSizeF(present.size())) {
        painter.drawImage(target.topLeft(), buffer, present);
    } else {
        // Zoomed out, each control pixel is filtered from the buffer pixels around it, so that
        // thin lines and text strokes keep their ink: down to half the size the filter reaches
        // every buffer pixel, and within the copy's blocks, so that a copy of some blocks shows
        // what a copy of the whole view would. Zoomed in by a whole factor, each buffer pixel
        // becomes a square of control pixels.
        const bool wholeFactor = destWidth % srcWidth == 0 && destHeight % srcHeight == 0;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeFactor);
        painter.drawImage(target, buffer, QRectF(present));
    }
    painter.end();
    MarkChanged(target.toAlignedRect());
}

// --- Screen coordinates ---------------------------------------------------------------------

std::array<std::int32_t, 2> HwSpriteCanvas::GetScreenXY(std::int32_t px, std::int32_t py) const {
    const HwRect& view = *drawArea;
    return {ToInt32((px - view.left) * (double(Width()) / view.width())),
            ToInt32((py - view.top) * (double(Height()) / view.height()))};
}

// --- Event routing ---------------------------------------------------------------------------

bool HwSpriteCanvas::Event_MouseDown(int px, int py) {
    return _DoEvent(QStringLiteral("MouseDown"), px, py, 0);
}

void HwSpriteCanvas::Event_MouseDrag(int px, int py) {
    _DoEvent(QStringLiteral("MouseDrag"), px, py, 0);
}

void HwSpriteCanvas::Event_MouseUp(int px, int py) {
    _DoEvent(QStringLiteral("MouseUp"), px, py, 0);
}

void HwSpriteCanvas::Event_MouseMove(int px, int py) {
    if (!IsMouseButtonDown())
        _DoEvent(QStringLiteral("MouseMove"), px, py, 0);
}

void HwSpriteCanvas::Event_MouseEnter() {
    _DoEvent(QStringLiteral("MouseEnter"), 0, 0, 0);
}

void HwSpriteCanvas::Event_MouseExit() {
    _DoEvent(QStringLiteral("MouseExit"), -100000, -100000, 0);
}

bool HwSpriteCanvas::MouseListInTreeOrder() const {
    const ListOrder& order = _listOrder[0];
    return !_eIsNeedSort[0] && !order.whole && order.unplaced == 0 &&
           order.ordered == _eListeners_mouse.size();
}

HwSpritePtr HwSpriteCanvas::FindHitSprite() {
    // In tree order the list's precedence is the tree's, which passes by whole branches whose
    // bounds miss the pointer.
    if (root && MouseListInTreeOrder()) {
        return HwFindTopmostHit(root, eventMouseX, eventMouseY, [this](const HwSprite& sprite) {
            return (sprite._inListeners & kInMouseList) && sprite.canvas == this;
        });
    }
    return ScanForHitSprite();
}

HwSpritePtr HwSpriteCanvas::ScanForHitSprite() {
    for (std::size_t i = _eListeners_mouse.size(); i-- > 0;) {
        if (i >= _eListeners_mouse.size())
            continue;
        // The cheap tests first, on every listener of the map and without holding it: a sprite
        // that left the list while this event ran, is hidden, or (not a group) has the point
        // outside its bounds, where its hit test is false, is passed by.
        if (!_eListeners_mouse[i])
            continue;
        const HwSprite& candidate = *_eListeners_mouse[i];
        if (!(candidate._inListeners & kInMouseList) || !candidate._visibleG)
            continue;
        if (!candidate.IsGroup() && !candidate._boundsG.IsInside(eventMouseX, eventMouseY))
            continue;
        // Held while it is asked: a hit test must not release the sprite under us.
        const HwSpritePtr sprite = _eListeners_mouse[i];
        if (sprite->HitTest(eventMouseX, eventMouseY, false))
            return sprite;
    }
    return nullptr;
}

void HwSpriteCanvas::DeliverNextFrame() {
    // A listener's handler may register or unregister others: walk a snapshot, and when the
    // list was edited meanwhile, skip the sprites that have left it.
    CompactList(_eListeners_frame);
    const std::vector<HwSpritePtr> snapshot = _eListeners_frame;
    const std::uint64_t edits = _frameListEdits;
    for (std::size_t i = snapshot.size(); i-- > 0;) {
        const HwSpritePtr& sprite = snapshot[i];
        if (edits != _frameListEdits && !(sprite->_inListeners & kInFrameList))
            continue;
        sprite->_DoEvent(QStringLiteral("NextFrame"), 0, 0, nullptr, QString());
    }
}

void HwSpriteCanvas::UpdateHover() {
    const HwSpritePtr hit = FindHitSprite();
    if (hit == _mouseOverSprite)
        return;
    const HwSpritePtr old = _mouseOverSprite;
    if (old && old->canvas)
        old->_DoEvent(QStringLiteral("MouseExit"), 0, 0, nullptr, QString());
    if (hit)
        hit->_DoEvent(QStringLiteral("MouseEnter"), 0, 0, nullptr, QString());
    _mouseOverSprite = hit;
}

bool HwSpriteCanvas::_DoEvent(const QString& eventName, std::int32_t px, std::int32_t py,
                              std::int32_t delta) {
    if (OnCancelEvent(eventName))
        return false;
    if (!drawArea || !root)
        return false;
    const HwRect& view = *drawArea;
    eventMouseX = ToInt32(view.left + px * (double(view.width()) / Width()));
    eventMouseY = ToInt32(view.top + py * (double(view.height()) / Height()));
    eventMouseDelta = delta;
    const bool isFrame = framework::TextEquals(eventName, u"NextFrame");
    // Each list is put in order when an event reads it: a frame tick after an edit of the tree
    // does not sort the mouse listeners, and a mouse event does not sort the frame listeners.
    // Entries of sprites that left are skipped where a list is read.
    if (isFrame && _eIsNeedSort[1]) {
        _EventSort(QStringLiteral("Frame"));
        _eIsNeedSort[1] = false;
    }
    if (!isFrame && _eIsNeedSort[0] && ReadsMouseListeners(eventName)) {
        _EventSort(QStringLiteral("Mouse"));
        _eIsNeedSort[0] = false;
    }
    if (isFrame) {
        OnNextFrame();
        if (isWorking)
            DeliverNextFrame();
        return false;
    }
    if (framework::TextEquals(eventName, u"MouseDown")) {
        const HwSpritePtr hit = FindHitSprite();
        const bool handled = OnMouseDown(eventMouseX, eventMouseY, hit);
        if (handled || !isWorking || !hit)
            return handled;
        _mouseDownSprite = hit;
        hit->_DoEvent(QStringLiteral("MouseDown"), eventMouseX, eventMouseY, nullptr, QString());
        if (root)
            root->Update(0);
        return true;
    }
    if (framework::TextEquals(eventName, u"MouseDrag")) {
        const HwSpritePtr captured = _mouseDownSprite;
        OnMouseDrag(px, py, captured);
        if (_mouseDownSprite && isWorking) {
            _mouseDownSprite->_DoEvent(QStringLiteral("MouseDrag"), eventMouseX, eventMouseY, nullptr,
                                       QString());
            if (root)
                root->Update(0);
        }
        return false;
    }
    if (framework::TextEquals(eventName, u"MouseUp")) {
        const HwSpritePtr captured = _mouseDownSprite;
        OnMouseUp(px, py, captured);
        if (_mouseDownSprite && isWorking) {
            const HwSpritePtr releasing = _mouseDownSprite;
            releasing->_DoEvent(QStringLiteral("MouseUp"), eventMouseX, eventMouseY, nullptr, QString());
            _mouseDownSprite.reset();
        }
        return false;
    }
    const bool isMove = framework::TextEquals(eventName, u"MouseMove");
    const bool isEnter = framework::TextEquals(eventName, u"MouseEnter");
    const bool isExit = framework::TextEquals(eventName, u"MouseExit");
    if (!isMove && !isEnter && !isExit)
        return false;
    if (isMove)
        OnMouseMove(eventMouseX, eventMouseY);
    else if (isEnter)
        OnMouseEnter();
    else
        OnMouseExit();
    if (isWorking && !_mouseDownSprite)
        UpdateHover();
    return false;
}
