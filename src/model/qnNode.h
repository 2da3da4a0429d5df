#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/Color.h"
#include "framework/XmlNode.h"
#include "model/qnNodeElements.h"
#include "sprites/HwShapeLayer.h"
#include "sprites/HwSpriteGroup.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class qnNode;
class qnMainCanvas;
class qnMapHost;
class qnBoxStyle;
struct qnChildBlocks;
struct qnChildExtents;
class qnBoxIndex;
class qnTreeExtents;
class HwDictionary;
class HwArrayObject;
namespace framework {
class RegExMatch;
}
using qnNodePtr = std::shared_ptr<qnNode>;

// One tessel of a map: a box with a text, a note, style settings, a fixed or automatic box size,
// its elements and its ordered child tessels. Every tessel is a sprite group in its document's
// scene, so the tessel tree is also part of the sprite tree: child tessels are child sprites and
// their positions are relative to the parent. The links up and across the tree (_main, _ndRoot,
// _ndParent, _ndTop) do not own and are set only while the tessel is on a canvas.
//
// The public fields are the settings other code sets before calling Update(0); the links,
// sprites and values the tessel computes are private and read through the methods below.
class qnNode : public HwSpriteGroup {
public:
    // The name of the canvas's root tessel.
    static inline const QString kRootName = QStringLiteral("rootNode");
    // Deeper nesting is refused by the readers, so a hostile file cannot exhaust the stack.
    static constexpr int kMaxReadDepth = 1000;
    // Sizes read from a file are clamped to these, so that no box, line or text picture grows
    // beyond what the program could ever draw.
    static constexpr std::int32_t kMaxReadBoxSize = 4000;
    static constexpr std::int32_t kMaxReadLineSize = 100;
    static constexpr std::int32_t kMaxReadTextSize = 500;
    // A place read from a file is clamped so that its tessel stands at most this far from the
    // scene's origin, however far its ancestors' places add up to: the scene's arithmetic adds
    // and subtracts places, edges and sizes in 32 bits, and any four coordinates within this
    // bound, each with a box of the largest size, still add up within it. Every place a layout
    // gives is far within it (a column of a million children reaches some 16,000,000 pixels).
    static constexpr std::int32_t kMaxReadCoordinate = 500000000;
    // The text block is at most this wide and high; longer text is kept whole but cut off
    // where it is drawn, and only the first kMaxMeasuredChars of a line are measured.
    static constexpr std::int32_t kMaxTextSide = 4096;
    static constexpr qsizetype kMaxMeasuredChars = 4096;

    // Constructor(name): an empty name gives "Node" and the next number of a process-wide
    // counter. The tessel is not on a canvas and builds its sprites at its first connection.
    explicit qnNode(const QString& nodeName = {});
    ~qnNode() override;
    static qnNodePtr New(const QString& nodeName = {}) { return std::make_shared<qnNode>(nodeName); }

    QString ClassName() const override { return QStringLiteral("qnNode"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // --- the settings, in record order ---
    QString text; // lines separated by CR
    std::int32_t textSize = 0;
    QString textFont;
    std::int32_t branchMode = 0; // 1 for a top tessel, whose children stand around it
    enum class TrackedField { kSelected, kIsHideChildren };
    HwTracked<qnNode, TrackedField::kSelected, bool> selected{false};
    QString boxStyle;  // "", "none", "line" or the resource path of a ".box" file
    QString textColor; // "" for the box style's, "lineColor", or a colour text
    QString numberType;
    QString lineColor;         // "" for the automatic colour
    std::int32_t lineSize = 0; // 0 as the parent, -1 no line
    qnNodeElementsPtr Elements;
    HwTracked<qnNode, TrackedField::kIsHideChildren, bool> isHideChildren{false};
    QString note;
    std::int32_t lastLevel = -1;
    std::int32_t boxWd = 0; // 0 sizes the box to its content
    std::int32_t boxHt = 0;

    // --- what other code reads of the links and computed values ---
    // The parent tessel (the root for a top tessel), the top tessel of the branch and the
    // canvas's root; null while the tessel is not on a canvas.
    qnNode* ParentNode() const { return _ndParent; }
    qnNode* Top() const { return _ndTop; }
    qnNode* Root() const { return _ndRoot; }
    const std::vector<qnNodePtr>& Children() const { return _ndChildren; }
    // The child's index among the children (their count when it is none of them).
    std::size_t ChildIndex(const qnNode* child) const;
    // Whether the tessel is on a canvas, and what it asks of it.
    bool IsOnCanvas() const { return _main != nullptr; }
    qnMainCanvas* MainCanvas() const { return _main; }
    qnMapHost* Host() const { return _host; }
    // Lies to the left of its parent.
    bool IsReverse() const { return _isReverse; }
    // The box in the tessel's own frame, and the box less the shape's margins.
    const HwRect& OwnBounds() const { return *_nBounds; }
    const HwRect& OwnInnerBounds() const { return *_nBoundsInside; }
    // The column widths and row heights of the body's layout.
    const qnLayout& LayoutWidths() const { return _layoutWds; }
    const qnLayout& LayoutHeights() const { return _layoutHts; }
    // The text's font size as drawn, its sprite, and the group of the body's sprites.
    std::int32_t TextFontSize() const { return _txFontSize; }
    const HwSpritePtr& TextSprite() const { return _spText; }
    const HwSpriteGroupPtr& BodyGroup() const { return _spGrBody; }
    // The width and height of the text block as measured.
    const std::array<std::int32_t, 2>& TextBlockSize() const { return _txSize; }
    // The line to the parent; null for the root and before the tessel was first on a canvas.
    const HwSpritePtr& LineSprite() const { return _spLine; }
    // The box style, the text colour and the line's colour and width as drawn (the width -1
    // for no line), and the line from the parent's joint to the tessel's: start x and y, end x
    // and y, in the tessel's own frame.
    const std::shared_ptr<qnBoxStyle>& DrawnBoxStyle() const { return _boxStyle; }
    const framework::Color& DrawnTextColor() const { return _txColor; }
    const framework::Color& DrawnLineColor() const { return _lineColor; }
    std::int32_t DrawnLineSize() const { return _lineSize; }
    const std::array<std::int32_t, 4>& LineVector() const { return _lineVec; }
    // The number before the title, and its width with the gap after it.
    const QString& NumberText() const { return _txNumStr; }
    std::int32_t NumberWidth() const { return _txNumWd; }
    void SetNumber(const QString& numberText, std::int32_t width) {
        if (_ndParent && numberText.isEmpty() != _txNumStr.isEmpty())
            _ndParent->_numberedChildren += numberText.isEmpty() ? -1 : 1;
        _txNumStr = numberText;
        _txNumWd = width;
    }

    // --- the update ---
    void Update(std::int32_t level) override;
    // The children's connecting lines first, as one layer under every child, then the children.
    void _DoDraw(framework::Graphics& g, const HwRectPtr& rect, double sx, double sy) override;
    // Changes whenever the connecting lines of the children may have (HwShapeLayer::Draw).
    std::uint64_t ChildLinesStamp() const;
    void _DoPrint(framework::Graphics& g, const HwPrintBand& band) override;

    // --- tree links and queries ---
    // Whether t is an ancestor of this tessel below the root.
    bool HasParent(const qnNode* t) const;
    bool IsTopNode() const { return _ndTop == this; }
    bool IsRoot() const { return _ndRoot == this; }
    // Appends this tessel (not the root) and its subtree in pre-order.
    void GetAllNodes(std::vector<qnNodePtr>& list);
    bool IsVisible() const { return _visibleG; }
    qnNodePtr SharedNode() { return std::static_pointer_cast<qnNode>(shared_from_this()); }

    // --- adding and removing children ---
    void NodeAdd(const qnNodePtr& child, const qnNodePtr& nextTo);
    void NodeRemove(const qnNodePtr& child);
    // After child was added last with its subtree and nothing else of this tessel was written:
    // brings up to date what a whole update of this tessel would change (the child's subtree,
    // the order of the children, the numbered ones, the bounds), without visiting the rest.
    void UpdateAddedChild(qnNode& child);
    // Gives the child its place at index among the children (appended when index is beyond the
    // last), as NodeAdd would with the sibling before it, without taking that sibling's style.
    void NodeInsert(const qnNodePtr& child, int index);
    // On the root: a new top tessel placed without a point starts no higher than this box top,
    // as each top tessel of a paste starts below the one pasted before it; none: anywhere.
    void StartNewTopsBelow(std::optional<std::int32_t> top) { _newTopsFrom = top; }
    // On the root, once a new top tessel's tree is read, the top tessel at the place it was read
    // or pasted at: brings the tree up to date and moves it down, as the one rectangle that holds
    // its boxes, until that meets no other box of the map nor any of the rectangles of trees,
    // the trees that stood on the stage before the paste, starting no higher than
    // StartNewTopsBelow says. Answers the rectangle's bottom.
    std::int32_t MoveNewTreeDownClear(qnNode& top, const qnTreeExtents& trees);

    // --- bounds ---
    HwRectPtr GetNodeBounds(bool isGlobal) const;
    HwRectPtr GetInnerBounds(bool isGlobal) const;

    // --- placement, collisions and joints on resize ---
    // Called on the root with top tessels laid out on one another (an outline read without
    // places): moves their trees apart, in rows around the centre of the stage. Answers the stage
    // that holds them: the one given, grown to the right and down where the rows need more room,
    // up to largestSide a side; a map larger than that is moved so that the stage holds the first
    // top tessel, centred on a single one, and the tops that follow it as far as they fit.
    HwRect LocateTreesApart(const std::vector<qnNodePtr>& tops, const HwRect& stage,
                            std::int32_t largestSide = std::numeric_limits<std::int32_t>::max());
    qnNode* GetCollideNode(const HwRectPtr& rect, const qnNode* skip);
    void GetIntersected(std::vector<qnNodePtr>& list, const HwRectPtr& rect);
    void Arrange(bool wholeMap, bool skipNone);

    // Children added while this holds are placed around a top tessel one after another in the
    // order they come, each clockwise after the child before it, as a paste adds its entries.
    void PlaceNewChildrenInTurn(bool inTurn) { _childrenInTurn = inTurn; }
    // The key the children of a top tessel are ordered by: the angle of a place, clockwise from
    // twelve o'clock (-pi/2) to just before it again.
    static double RadialOrderKey(std::int32_t x, std::int32_t y);

    // Every update sorts the whole list of children, as for a tessel of few: the order kept by
    // looking at the children written or moved since is tested against it.
    static inline bool sortWholeOrder = false;

    // --- subtree extents for the collision search ---
    // The box in scene coordinates, as GetNodeBounds(True) answers it, without a new rectangle.
    HwRect NodeBoxG() const;
    // Holds the scene boxes of the whole subtree (it may be larger), so that the collision search
    // can pass over a subtree whose extent meets nothing. Inverted while nothing is held.
    const HwRect& SubtreeExtent() const { return _extentG; }

    // --- the angles of children around a top tessel ---
    // The angle of the first child, 30 degrees above the right; computed from the 60-degree
    // step as written: a literal -pi/3 differs in the last bits.
    static constexpr double kFirstRadialAngle = 1.0471975511965976 / 2 - 1.5707963267948966;
    void MarkChanged() override;
    // Forgets the canvas and the links of the tree as well, without the disconnect events.
    void _Detach() override;

    // --- children in blocks for the collision search ---
    // Null while the tessel has fewer than qnChildBlocks::kFrom children; made again after the
    // children were added, removed or reordered.
    const qnChildBlocks* ChildrenInBlocks();

    // --- body pictures ---
    // Moves a sprite just appended to the body group to index, the others above it moving up.
    void MoveAppendedBodySprite(const HwSpritePtr& sprite, std::int32_t index);
    void SetPrintImage(double scale);
    // The print pictures at the scale of each tessel of the subtree whose own sprites (box,
    // text, elements, line) meet the scene rectangle meets but not before, which get them the
    // band before; those tessels are added to made.
    void SetPrintImageWithin(double scale, const HwRect& meets, const HwRect& before,
                             std::vector<qnNodePtr>& made);
    framework::PicturePtr GetImage();

    // --- tessel XML and styles ---
    framework::XmlNodePtr XmlGet(const framework::XmlNodePtr& parentElement);
    qnNodePtr XmlAdd(const framework::XmlNodePtr& element, std::int32_t mode);
    // Where the tessel stands in the scene by its own and its ancestors' places.
    std::array<std::int64_t, 2> ScenePlace() const;
    // Called on the root once a document is read: a tessel the read laid out past
    // kMaxReadCoordinate from the scene's origin (beside a parent stored at the edge) is moved
    // back within it, as a read of the saved document would move it, so that the document reads
    // back as it is saved.
    void KeepReadPlacesWithinBound();
    // An element that holds neither x nor y: read in the own format, its tessel is laid out anew.
    static bool IsStoredWithoutPlace(const framework::XmlNode& element);
    framework::XmlNodePtr XmlGetStyle(const framework::XmlNodePtr& element, bool stopAfterBoxSize);
    void XmlApplyStyle(const framework::XmlNodePtr& element);
    void XmlApplyDefaultStyle(std::int32_t level);

    // --- plain-text outline ---
    QString ToString(const std::shared_ptr<HwDictionary>& options, std::int32_t depth);
    // The note text of a read outline entry: each line's leading blanks and the empty lines
    // removed (text without CR).
    static QString StripLineStartBlanks(const QString& text);
    // Reads the entries of an outline text as children; entryRead, when given, is called with
    // each entry of the first level once its subtree is read, or, when this tessel had no
    // children and they are all set apart together, once every entry is read and set. The text
    // read leaves the source; a read that raises leaves the source whole.
    void TextAdd(QString& source, const QString& pattern, const std::shared_ptr<HwArrayObject>& collect,
                 std::int32_t level, const std::function<void(const qnNodePtr&)>& entryRead = {});
    // What the outline reader's searches have found since the program started: the entries and
    // their characters. Tests and benches read it to see that every entry is searched once.
    struct OutlineSearchCount {
        std::int64_t entries = 0;
        std::int64_t characters = 0;
    };
    static OutlineSearchCount OutlineSearches();

    // The level of the tessel's place in the tree: 0 a top tessel without children, 1 one with
    // children, 2 its child, 3 its grandchild, 4 deeper.
    std::int32_t LevelOfPlace() const;

protected:
    void Event_Connect() override { _NodeConnect(); }
    void Event_Disconnect() override { _NodeDisconnect(); }
    void Event_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                           std::int32_t py) override {
        _ListenEvent(source, eventName, px, py);
    }

private:
    // Tests set a step's inputs through it to check that step alone.
    friend struct qnNodeTestAccess;
    friend class qnBoxIndex;

    // --- links of the tree, and the canvas ---
    std::vector<qnNodePtr> _ndChildren;
    qnMainCanvas* _main = nullptr;
    qnMapHost* _host = nullptr; // what the tessel asks of its canvas
    qnNode* _ndParent = nullptr;
    qnNode* _ndTop = nullptr;
    qnNode* _ndRoot = nullptr;
    // --- the sprites: connecting line, body group and text ---
    HwSpritePtr _spLine;
    HwSpriteGroupPtr _spGrBody;
    HwSpritePtr _spText;
    // The children's lines, drawn together; made at the first draw that meets one.
    std::unique_ptr<HwShapeLayer> _childLines;
    // --- the box and its layout ---
    HwRectPtr _nBounds;       // the box in the tessel's own frame, centred on its origin
    HwRectPtr _nBoundsInside; // the box less the shape's margins
    std::array<std::int32_t, 3> _jointYLR{0, 0, 0}; // joint y, left joint x, right joint x
    bool _isReverse = false;                        // lies to the left of its parent
    QString _txBody;
    qnLayout _layoutWds{};
    std::int32_t _txFontSize = 0;
    std::array<std::int32_t, 2> _txSize{0, 0};
    qnLayout _layoutHts{};
    // --- the style, colours, line and number as drawn ---
    std::shared_ptr<qnBoxStyle> _boxStyle;
    QString _txNumStr;
    std::array<std::int32_t, 4> _lineVec{0, 0, 0, 0};
    framework::Color _lineColor = framework::Color::RGB(0, 0, 0);
    std::int32_t _lineSize = 0;
    std::int32_t _txNumWd = 0;
    framework::Color _txColor = framework::Color::RGB(0, 0, 0);
    // What the last update saw of its inputs, to tell what changed since; by named slot.
    enum OInt : std::size_t { kOldTextSize = 4, kOldLineSize = 6 };
    enum OString : std::size_t {
        kOldBody = 0,
        kOldBoxStyle = 1,
        kOldTextColor = 2,
        kOldTextFont = 3,
        kOldLineColor = 6
    };
    enum OBool : std::size_t {
        kOldLeftOfParent = 0, // the side the tessel was on (x < 0)
        kOldAcrossParent = 1, // that side differs from the parent's
        kOldSideKnown = 2,    // the two above are set
        kOldSelected = 3,
        kOldHideChildren = 4
    };
    std::array<std::int32_t, 11> _oIntegers{};
    std::array<QString, 11> _oStrings{};
    std::array<bool, 11> _oBooleans{};
    bool _isRefresh = false; // the next update redoes all, as after the sprites were built
    // --- the subtree's extent, the place around the parent and the blocks of children ---
    HwRect _extentG{HwSpriteGroup::MAXINT, HwSpriteGroup::MAXINT, HwSpriteGroup::MININT,
                    HwSpriteGroup::MININT};
    // The degree with the facing edge x and the y it was found from (-1 until it is), and
    // whether the parent's kept count holds it.
    struct RadialPlace {
        std::int32_t edgeX = 0;
        std::int32_t y = 0;
        std::int32_t degree = -1;
        bool counted = false;
    };
    RadialPlace _radialPlace;
    struct RadialCount;
    std::shared_ptr<RadialCount> _radialCount;
    std::shared_ptr<qnChildBlocks> _childBlocks;
    std::size_t _blockSlot = 0; // the tessel's index in its parent's blocks
    // Many children's extents, kept in blocks; null while there are few.
    std::shared_ptr<qnChildExtents> _childExtents;
    std::size_t _extentSlot = 0; // the tessel's slot in its parent's kept extents
    // The place the parent last put the tessel in order by, its index then, and whether the
    // parent lists it to be looked at again.
    std::int32_t _orderedX = 0;
    std::int32_t _orderedY = 0;
    std::size_t _orderSlot = 0;
    bool _orderNoted = false;
    std::vector<qnNode*> _movedChildren;
    std::int32_t _orderedMode = -1; // the branchMode the children were sorted for
    // How many children show a number (it may count too many, never too few): with none, a new
    // order of the children asks nothing of them.
    std::int32_t _numberedChildren = 0;
    // On the root, once a new top tessel looked for its place: every box of the map by its top.
    std::shared_ptr<qnBoxIndex> _boxIndex;
    // The top of the tessel's entry in its root's index of boxes, kept there (no entry: none).
    std::optional<std::int32_t> _indexedTop;
    std::optional<std::int32_t> _newTopsFrom;
    bool _childrenInTurn = false;

    // What the children read of the tessel in their update.
    struct SeenByChildren;

    // --- text size, bounds and joints ---
    void _UpdateTextSize();
    void _UpdateBounds();

    // --- placement, collisions and joints on resize ---
    // With sceneLater (a document being read, its tessels laid out anew) the placed tessels
    // take only what placing their siblings and children reads (their side and degree): the
    // read brings the scene up to date once every tessel stands where it goes.
    void _LocateNewNode(const qnNodePtr& nextTo, bool sceneLater = false);
    // The root's index of boxes, made from the whole tree the first time it is asked for.
    qnBoxIndex& _BoxIndex();
    // The first entry is null when nothing collides.
    std::array<qnNode*, 2> _CheckCollideDown(const qnNode* skip, bool wholeMap);
    QString _GetNodeAddress() const;
    void _UpdateAlign(const HwRectPtr& o);

    // --- subtree extents, the angles around a top tessel and the blocks of children ---
    // Recomputes the extent from the own box and the children's at the end of an update, the one
    // place where a box changes (its bounds or its scene position).
    void _UpdateExtent();
    // Every change of the extent goes through here, so that the parent's kept block learns of it.
    void _SetExtent(const HwRect& extent);
    // The union of the children's extents, from the kept blocks when there are many.
    HwRect _ChildrenExtent();
    // When the tessel is connected under its parent, and before it leaves it.
    void _JoinChildExtents();
    void _LeaveChildExtents();
    // Widens the ancestors' extents to hold this one.
    void _GrowAncestorExtents();
    // The ancestors' extents, nearest first, to put back after the tessel was at a passing place.
    std::vector<HwRect> _AncestorExtents() const;
    void _RestoreAncestorExtents(const std::vector<HwRect>& extents);
    // The x of the inner-box edge that faces the parent.
    std::int32_t _FacingEdgeX() const;
    // The angle around the parent in whole degrees, 0 to 359, clockwise from the first child's.
    std::int32_t _RadialDegree();
    // How many children stand at each degree, `except` left out. A tessel with many children
    // keeps the count, which each child corrects when it is written or updated.
    std::array<std::int32_t, 360> _ChildrenByDegree(const qnNode* except);
    // Takes the tessel out of its parent's kept count, to be counted again when next asked.
    void _UncountRadial();
    // After an update: the count is corrected when the edge or the height moved.
    void _UpdateRadialPlace();
    // When the tessel is connected under its parent, and before it leaves it.
    void _JoinRadialCount();
    void _LeaveRadialCount();
    void _ChildrenChanged() { _childBlocks.reset(); }
    // One child moved in the list from one index to another: the blocks follow it.
    void _ChildMoved(std::size_t from, std::size_t to);
    // The same for a child added at the end of the list, which keeps the blocks made before.
    void _ChildAppended();
    // After the extent changed: the parent's block takes it in.
    void _GrowBlockBounds();

    // --- lines and body pictures ---
    void _GetLineVector(std::array<std::int32_t, 4>& vector) const;
    void _DrawLine(double scale);
    void _DrawBody(double scale);
    // The selection frame, made at the tessel's first selection (most tessels never are); null
    // while the tessel has none and is not on a canvas.
    HwSpritePtr _SelectionBox();
    void _DrawSelectionBox(HwSprite& selBox);

    void _NodeConnect();
    void _NodeDisconnect();
    void _ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px, std::int32_t py);
    void _BuildSprites();

    // Steps of Update, in their order. _SortChildren answers whether the order changed; with
    // wholeOrder False a tessel of many children looks only at those written or moved since.
    bool _SortChildren(bool wholeOrder);
    // Each child's place when its parent last put it in order, and the children found elsewhere
    // since (at their update, or when they were added), which the parent looks at again.
    void _NoteChildPlace(qnNode& child);
    void _NoteChildAdded(qnNode& child);
    void _ForgetChildPlace(qnNode& child);
    // Sorts the whole list, as the stable sort would, and records every child's place.
    bool _SortAllChildren();
    // A child appended at the origin and placed later is left out of the sorts until then, and
    // then put where sorting it at the origin and again at its place would have put it: among
    // a stage of thousands of top tessels it moves a few places from the end, not to the front
    // of the list and back. Children ordered by angle are left to the sort.
    bool _HoldNewChildOut(qnNode& child);
    // The same for a child that stands at a place it does not keep, held there.
    void _HoldChildOut(qnNode& child);
    void _PutPlacedChildInOrder(qnNode& child, std::int32_t heldAtY = 0);
    // Puts child, taken out at from, back at to, with the place it was put in order at.
    void _PutChildBack(const qnNodePtr& child, std::size_t from, std::size_t to);
    // The children from first on that show a number read their place again.
    void _MarkNumberedFrom(std::size_t first);
    void _UpdateOwn();
    void _UpdateBoxStyle(bool force, bool& bodyChanged);
    void _UpdateTextInputs(bool force, bool& textChanged, bool& bodyChanged);
    void _UpdateLayout(bool force, bool& textChanged, bool& bodyChanged, bool& lineChanged);
    void _UpdateSideAndLine(bool& lineChanged);
    // The colour of the text once the line colour is known: the tessel's own, which an element
    // such as a label may choose anew, then the line colour where the text takes that.
    void _UpdateTextColour();
    // The side of its parent the tessel stands on, the first step of _UpdateSideAndLine.
    void _UpdateSide();
    // Of an update, only what placing a sibling or a child reads: the side and the degree.
    void _UpdatePlaceOnly();

    // How _NodeAdd treats the place of a child standing at 0, 0.
    enum class NewPlace {
        kArranged,     // placed anew and arranged, as NodeAdd does
        kLaidOutLater, // placed anew; the read that adds it lays it out once its subtree is read
        kKept,         // read from a file or a copy: it stays, and no sibling moves for it
    };
    void _NodeAdd(const qnNodePtr& child, const qnNodePtr& nextTo, NewPlace place);
    // XmlAdd at the given depth, under a parent that stands at parentAt in the scene (as far
    // as the places read show it). A tessel laid out anew (mode 1 and above) answers in extent
    // the rectangle that holds every box of its subtree, in its own frame.
    qnNodePtr XmlAddAtDepth(const framework::XmlNodePtr& element, std::int32_t mode, int depth,
                            std::array<std::int64_t, 2> parentAt, HwRect* extent = nullptr);
    // Entries laid out anew answer in extent the rectangle that holds every box of this tessel's
    // subtree, in its own frame. The answer is the entry found that belongs to an enclosing level,
    // still unread, or nil at the end of the entries.
    std::shared_ptr<framework::RegExMatch>
    TextAddAtDepth(QString& source, int& read, const QString& pattern,
                   const std::shared_ptr<HwArrayObject>& collect, std::int32_t level, int depth,
                   const std::function<void(const qnNodePtr&)>& entryRead = {}, HwRect* extent = nullptr);
    QString ChildAddress(const qnNode* child) const;
    HwSpritePtr BodySprite(const QString& spriteName) const;
    // The tessel's own print pictures: box and text, line, elements.
    void _DrawPrintPictures(double scale);
};
