/*
 * Keeps the outline tree and writes it as linked dictionaries. _AddObjects numbers the nodes depth
 * first and sets the parent and sibling links, which _GetPDFCode then turns into references, so
 * numbering has to be finished before any code is built. Child and next links own their nodes,
 * while parent and previous links are weak, so that the two directions do not keep each other
 * alive.
 */
#include "pdf/PDFDocumentOutlineNode.h"

#include "framework/Exceptions.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFUtil.h"

PDFDocumentOutlineNode::PDFDocumentOutlineNode(QString title, std::shared_ptr<PDFPage> page)
    : Title(std::move(title)), TargetPage(std::move(page)) {}

// Searches the whole subtree by pointer but does not count this node itself, which is why
// CheckPlaceable tests that case separately.
bool PDFDocumentOutlineNode::Contains(const PDFDocumentOutlineNode* node) const {
    for (const auto& child : mChildren) {
        if (child.get() == node || child->Contains(node))
            return true;
    }
    return false;
}

// Looks down from the new node, since mParent is not set until numbering. If A holds B,
// B.Append(A) finds B below A and throws.
void PDFDocumentOutlineNode::CheckPlaceable(const std::shared_ptr<PDFDocumentOutlineNode>& node) const {
    framework::CheckNotNil(node, "outline node");
    if (node.get() == this || node->Contains(this))
        throw framework::InvalidArgumentException(
            QStringLiteral("An outline node cannot be placed below itself"));
}

void PDFDocumentOutlineNode::Append(const std::shared_ptr<PDFDocumentOutlineNode>& node) {
    CheckPlaceable(node);
    mChildren.push_back(node);
}

void PDFDocumentOutlineNode::Insert(std::int32_t index, const std::shared_ptr<PDFDocumentOutlineNode>& node) {
    if (index < 0 || index > Count())
        throw framework::OutOfBoundsException();
    CheckPlaceable(node);
    mChildren.insert(mChildren.begin() + index, node);
}

void PDFDocumentOutlineNode::Remove(const std::shared_ptr<PDFDocumentOutlineNode>& node) {
    const auto found = std::find(mChildren.begin(), mChildren.end(), node);
    if (found != mChildren.end())
        Remove(std::int32_t(found - mChildren.begin()));
}

void PDFDocumentOutlineNode::Remove(std::int32_t index) {
    if (index < 0 || index >= Count())
        throw framework::OutOfBoundsException();
    mChildren.erase(mChildren.begin() + index);
}

std::shared_ptr<PDFDocumentOutlineNode> PDFDocumentOutlineNode::Child(std::int32_t index) const {
    if (index < 0 || index >= Count())
        throw framework::OutOfBoundsException();
    return mChildren[size_t(index)];
}

void PDFDocumentOutlineNode::_AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage*) {
    mObjectIndex = AppendTo(objects);
    // The node must be owned by a shared_ptr, or shared_from_this fails.
    const auto self = std::static_pointer_cast<PDFDocumentOutlineNode>(shared_from_this());
    // No parent means this is the root. It takes one number and its single item the next, so the
    // children hang below the item, not the root: in a written document the root is 3, the item 4
    // and the first child 5.
    if (!mParent.lock()) {
        mTopLevelNode = std::make_shared<PDFDocumentOutlineNode>(Title, TargetPage);
        // The parent must be set before the item is numbered; without it the item would count as a
        // root and make another item, without end.
        mTopLevelNode->_SetParent(self);
        mTopLevelNode->_SetPrevSibling(nullptr);
        mTopLevelNode->_SetNextSibling(nullptr);
        mTopLevelNode->mChildren = mChildren;
        mTopLevelNode->_AddObjects(objects, nullptr);
        return;
    }
    std::shared_ptr<PDFDocumentOutlineNode> before;
    for (const auto& child : mChildren) {
        child->_SetParent(self);
        child->_SetPrevSibling(before);
        if (before)
            before->_SetNextSibling(child);
        // A child's whole subtree is numbered before its next sibling: if child 5 has two leaf
        // children, they get 6 and 7 and the sibling gets 8.
        child->_AddObjects(objects, nullptr);
        before = child;
    }
}

QByteArray PDFDocumentOutlineNode::_GetPDFCode(std::int64_t byteOffset) {
    mByteOffset = byteOffset;
    // An unset position means the page's top left corner; the child code below reads the value
    // unchecked.
    if (!PositionOnPage)
        PositionOnPage = PDFVector(0, 0);
    return mParent.lock() ? AppendPDFCodeAsChildNode() : AppendPDFCodeAsRootNode();
}

QByteArray PDFDocumentOutlineNode::AppendPDFCodeAsRootNode() const {
    const QByteArray& lf = PDFUtil::kLF;
    framework::CheckNotNil(mTopLevelNode, "top-level outline item");
    const QByteArray top = Reference(*mTopLevelNode);
    return ObjectNumber() + " 0 obj" + lf + "<< /Type /Outlines /First " + top + " /Last " + top + " >>" +
           lf + "endobj" + lf;
}

QByteArray PDFDocumentOutlineNode::AppendPDFCodeAsChildNode() const {
    const QByteArray& lf = PDFUtil::kLF;
    QByteArray code =
        ObjectNumber() + " 0 obj" + lf + "<< /Title (" + PDFUtil::EncodeStringForPDF(Title) + ") ";
    code += "/Parent " + Reference(*mParent.lock()) + " ";
    if (const auto previous = mPrevSibling.lock())
        code += "/Prev " + Reference(*previous) + " ";
    if (mNextSibling)
        code += "/Next " + Reference(*mNextSibling) + " ";
    if (Count() > 0) {
        // A negative count marks the item as closed: three children give -3. Direct children
        // suffice because each nested item with children is closed too.
        code += "/First " + Reference(*mChildren.front()) + " /Last " + Reference(*mChildren.back()) +
                " /Count " + PDFUtil::FStr(-Count(), 3) + " ";
    }
    if (TargetPage) {
        // PDF measures Y up from the bottom edge: on a page 842 high, Y 100 becomes 742. The final
        // 0 keeps the reader's zoom.
        code += "/Dest [ " + PDFUtil::FStr(TargetPage->_GetObjectIndex(), 3) + " 0 R /XYZ " +
                PDFUtil::FStr(PositionOnPage->X, 3) + " " +
                PDFUtil::FStr(TargetPage->PhysicalHeight() - PositionOnPage->Y, 3) + " 0 ]";
    }
    return code + ">>" + lf + "endobj" + lf;
}

void PDFDocumentOutlineNode::_ClearReferences() {
    mChildren = {};
    mNextSibling.reset();
    mPrevSibling.reset();
    mParent.reset();
    mTopLevelNode.reset();
}
