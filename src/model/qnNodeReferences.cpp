// The object references a tessel declares for the debug reference finder.
#include "model/qnNode.h"

#include "model/qnMapHost.h"
#include "resources/qnBoxStyle.h"

// Passes the visitor the base class's references first, then this tessel's own under fixed names,
// without changing the tessel.
void qnNode::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    HwSpriteGroup::DeclareReferences(visitor);
    // The visitor is given plain object pointers, so they are gathered from the owning ones in
    // child order; a childless tessel reports an empty list.
    std::vector<const framework::Object*> children;
    children.reserve(_ndChildren.size());
    for (const auto& child : _ndChildren)
        children.push_back(child.get());
    visitor.ArrayItems(QStringLiteral("_ndChildren"), children);
    visitor.Field(QStringLiteral("_spLine"), _spLine.get());
    visitor.Field(QStringLiteral("_boxStyle"), _boxStyle.get());
    // With no host the field is still reported, as null, since the object is reached by a call
    // through the pointer; Elements is guarded likewise.
    visitor.Field(QStringLiteral("_main"), _host ? _host->HostObject() : nullptr);
    visitor.Field(QStringLiteral("_ndParent"), _ndParent);
    visitor.Field(QStringLiteral("_ndTop"), _ndTop);
    visitor.Field(QStringLiteral("_ndRoot"), _ndRoot);
    visitor.Field(QStringLiteral("_spGrBody"), _spGrBody.get());
    visitor.Field(QStringLiteral("Elements"), Elements ? Elements->AsObject() : nullptr);
    visitor.Field(QStringLiteral("_spText"), _spText.get());
}
