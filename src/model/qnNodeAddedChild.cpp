// The update after a subtree was added under a tessel, in proportion to the subtree.
#include "model/qnNode.h"

void qnNode::UpdateAddedChild(qnNode& child) {
    // NodeAdd marked this tessel written so that its children look at their places again; with
    // its own settings unchanged, the update gives that to the numbered children when the order
    // changed, and the other children read nothing new. The added child is looked at whole.
    _markSelf = false;
    _markBelow = true;
    MarkChildWritten(child);
    UpdateWritten();
}
