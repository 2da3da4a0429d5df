#include "edit/qnOperatorSupport.h"

#include "framework/Numbers.h"

#include <algorithm>

namespace qnOperatorSupport {

std::vector<qnNodePtr> RecordBranches(const qnMainCanvas& canvas, HwUndoCommand& command,
                                      const QString& prefix) {
    std::vector<qnNodePtr> targets = canvas._RemoveDupNodes(canvas.selNodes);
    command.Value(QStringLiteral("ndBound"), int(targets.size()) - 1);
    for (std::size_t i = 0; i < targets.size(); ++i)
        command.SetEntry(prefix, int(i), targets[i]);
    return targets;
}

int ChildIndex(const qnNode& parent, const qnNode& child) {
    const auto& children = parent._ndChildren;
    const auto it =
        std::find_if(children.begin(), children.end(), [&](const qnNodePtr& c) { return c.get() == &child; });
    return it == children.end() ? -1 : int(it - children.begin());
}

void ReinsertChild(qnNode& parent, const qnNodePtr& child, int index) {
    parent.NodeAdd(child, nullptr);
    auto& children = parent._ndChildren;
    const int last = int(children.size()) - 1;
    if (index < 0 || index >= last)
        return;
    children.pop_back();
    children.insert(children.begin() + index, child);
    parent.ChangeOrder(child, index);
}

bool ReadPoint(const framework::Variant& value, std::int32_t& x, std::int32_t& y) {
    const QStringList parts = value.StringValue().split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    x = framework::ToInt32(framework::Val(parts[0]));
    y = framework::ToInt32(framework::Val(parts[1]));
    return true;
}

} // namespace qnOperatorSupport
