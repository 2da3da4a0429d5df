#include "model/qnNode.h"

#include "model/qnBoxIndex.h"

#include "framework/Thread.h"
#include "model/qnMapHost.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSpriteCanvas.h"

namespace {

// Names the unnamed tessels of the whole run: Node0, Node1, ...
int gUnnamedCounter = 0;

QString NodeName(const QString& given) {
    if (!given.isEmpty())
        return given;
    return QStringLiteral("Node") + QString::number(gUnnamedCounter++);
}

// The pictures a tessel's sprites hold until its first update gives them their own; one of
// each kind for the whole run, never drawn into.
const framework::PicturePtr& Placeholder() {
    static const framework::PicturePtr picture = HwPicture::HwNewPicture(
        1, 1, 1, false, framework::Color::RGB(0, 0, 0), false, framework::Color::RGB(0, 0, 0));
    return picture;
}

const framework::PicturePtr& SelectionPlaceholder() {
    static const framework::PicturePtr picture = HwPicture::HwNewPicture(
        1, 1, 32, true, framework::Color::RGB(255, 70, 70), false, framework::Color::RGB(0, 0, 0));
    return picture;
}

} // namespace

qnNode::qnNode(const QString& nodeName) : HwSpriteGroup(NodeName(nodeName), nullptr, 0, 0) {
    static const bool placed = [this] {
        selected.Place(this);
        isHideChildren.Place(this);
        return true;
    }();
    (void)placed;
    Elements = qnNodeElements::Factory()();
}

qnNode::~qnNode() = default;

std::function<std::shared_ptr<qnNodeElements>()>& qnNodeElements::Factory() {
    static std::function<std::shared_ptr<qnNodeElements>()> factory;
    return factory;
}

void qnNode::_NodeConnect() {
    _host = dynamic_cast<qnMapHost*>(canvas);
    _main = _host ? _host->HostCanvas() : nullptr;
    _ndRoot = _host ? _host->HostRootNode() : nullptr;
    auto parentGroup = Parent();
    if (_ndRoot == this) {
        _ndParent = nullptr;
        _ndTop = nullptr;
    } else if (parentGroup.get() == _ndRoot) {
        _ndParent = _ndRoot;
        _ndTop = this;
        branchMode = 1;
    } else {
        _ndParent = dynamic_cast<qnNode*>(parentGroup.get());
        _ndTop = _ndParent ? _ndParent->_ndTop : nullptr;
        branchMode = 0;
    }
    _isRefresh = true;
    if (_ndRoot == this)
        return;
    _JoinRadialCount();
    _JoinChildExtents();
    if (_ndParent && !_txNumStr.isEmpty())
        ++_ndParent->_numberedChildren;
    if (!_nBounds) {
        _nBounds = HwRect::New(0, 0, 0, 0);
        _nBoundsInside = HwRect::New(0, 0, 0, 0);
        _isReverse = _ndParent && _ndParent->_isReverse;
        _BuildSprites();
    }
    Elements->NodeConnect(this);
}

void qnNode::_BuildSprites() {
    _spLine = std::make_shared<HwSprite>(QStringLiteral("line"), Placeholder(), 0, 0);
    AddSprite(_spLine);

    _spGrBody = std::make_shared<HwSpriteGroup>(QStringLiteral("body"), nullptr, 0, 0);
    _spGrBody->isTellEventsToParent = true;
    AddSprite(_spGrBody);

    auto box = std::make_shared<HwSprite>(QStringLiteral("body"), Placeholder(), 0, 0);
    box->setHasEvents(QStringLiteral("Mouse"), true);
    box->isTellEventsToParent = true;
    _spGrBody->AddSprite(box);

    // The selection frame comes with the first selection, between the box and the text.
    _spText = std::make_shared<HwSprite>(QStringLiteral("text"), Placeholder(), 0, 0);
    _spGrBody->AddSprite(_spText);
}

HwSpritePtr qnNode::_SelectionBox() {
    if (HwSpritePtr made = BodySprite(QStringLiteral("selBox")))
        return made;
    if (!_spGrBody || !_spGrBody->canvas || !_spText)
        return nullptr;
    auto selBox = std::make_shared<HwSprite>(QStringLiteral("selBox"), SelectionPlaceholder(), 0, 0);
    selBox->visible = false;
    selBox->isPrintable = false;
    _spGrBody->AddSprite(selBox);
    // Directly below the text: above the box and a label, below the elements' sprites.
    MoveAppendedBodySprite(selBox, _spGrBody->SpritePos(_spText));
    _DrawSelectionBox(*selBox);
    return selBox;
}

void qnNode::MoveAppendedBodySprite(const HwSpritePtr& sprite, std::int32_t index) {
    HwSpriteGroup& body = *_spGrBody;
    const std::int32_t last = body.Count() - 1;
    if (index < 0 || index >= last || body.Sprite(last) != sprite)
        return;
    // A move down ends one below the index asked for, and a sprite asked to stay where it is
    // does not move: when the sprite is to go just below its neighbour, the neighbour moves up.
    if (index + 1 == last)
        body.ChangeOrder(body.Sprite(index), last);
    else
        body.ChangeOrder(sprite, index + 1);
}

void qnNode::_NodeDisconnect() {
    _LeaveRadialCount();
    _LeaveChildExtents();
    if (_ndParent)
        _ndParent->_ForgetChildPlace(*this);
    if (_ndParent && !_txNumStr.isEmpty())
        --_ndParent->_numberedChildren;
    if (_ndRoot && _ndRoot != this && _ndRoot->_boxIndex)
        _ndRoot->_boxIndex->Forget(*this);
    Elements->NodeDisconnect();
    _main = nullptr;
    _host = nullptr;
    _ndRoot = nullptr;
    _ndParent = nullptr;
    _ndTop = nullptr;
}

void qnNode::_Detach() {
    // The children go with the tessel: none of them leaves the kept extents one by one.
    _childExtents.reset();
    _boxIndex.reset();
    for (qnNode* moved : _movedChildren)
        moved->_orderNoted = false;
    _movedChildren.clear();
    HwSpriteGroup::_Detach();
    // The elements keep their tessel: they go with it.
    _main = nullptr;
    _host = nullptr;
    _ndRoot = nullptr;
    _ndParent = nullptr;
    _ndTop = nullptr;
}

bool qnNode::HasParent(const qnNode* t) const {
    for (const qnNode* p = _ndParent; p && p != _ndRoot; p = p->_ndParent) {
        if (p == t)
            return true;
        framework::LoopYield();
    }
    return false;
}

void qnNode::GetAllNodes(std::vector<qnNodePtr>& list) {
    if (!IsRoot())
        list.push_back(SharedNode());
    for (std::size_t i = 0; i < _ndChildren.size(); ++i) {
        _ndChildren[i]->GetAllNodes(list);
        framework::LoopYield();
    }
}

void qnNode::_ListenEvent(const HwSpritePtr& source, const QString& eventName, std::int32_t px,
                          std::int32_t py) {
    if (!_host)
        return;
    const bool onBox = source && source->name == QStringLiteral("body");
    if (!onBox && Elements->DoMouseEvent(source.get(), eventName, px, py))
        return;
    _host->NodeEvent(SharedNode(), eventName);
}

HwSpritePtr qnNode::BodySprite(const QString& spriteName) const {
    return _spGrBody ? _spGrBody->Sprite(spriteName) : nullptr;
}

std::int32_t qnNode::LevelOfPlace() const {
    if (_ndTop == this)
        return _ndChildren.empty() ? 0 : 1;
    if (_ndParent && _ndParent == _ndTop)
        return 2;
    if (_ndParent && _ndParent->_ndParent && _ndParent->_ndParent == _ndTop)
        return 3;
    return 4;
}
