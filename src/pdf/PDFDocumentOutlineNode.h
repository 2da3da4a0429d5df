#pragma once

#include "pdf/PDFObject.h"
#include "pdf/PDFVector.h"

#include <QString>
#include <optional>

class PDFPage;

// An item of the document outline, and the outline dictionary itself when it has no parent.
// Numbering the root makes one top-level item carrying the root's title and children.
class PDFDocumentOutlineNode : public PDFNumberedObject {
public:
    explicit PDFDocumentOutlineNode(QString title = {}, std::shared_ptr<PDFPage> page = nullptr);

    QString Title;
    std::shared_ptr<PDFPage> TargetPage;
    // X from the page's left edge, Y down from its top edge.
    std::optional<PDFVector> PositionOnPage = PDFVector(0, 0);

    // InvalidArgumentException for this node itself or a node whose subtree holds it: the
    // outline must stay free of cycles.
    void Append(const std::shared_ptr<PDFDocumentOutlineNode>& node);
    void Insert(std::int32_t index, const std::shared_ptr<PDFDocumentOutlineNode>& node);
    void Remove(const std::shared_ptr<PDFDocumentOutlineNode>& node);
    void Remove(std::int32_t index);
    std::int32_t Count() const { return std::int32_t(mChildren.size()); }
    std::shared_ptr<PDFDocumentOutlineNode> Child(std::int32_t index) const;

    void _SetNextSibling(const std::shared_ptr<PDFDocumentOutlineNode>& node) { mNextSibling = node; }
    void _SetPrevSibling(const std::shared_ptr<PDFDocumentOutlineNode>& node) { mPrevSibling = node; }
    void _SetParent(const std::shared_ptr<PDFDocumentOutlineNode>& node) { mParent = node; }

    QByteArray _GetPDFCode(std::int64_t byteOffset) override;
    void _AddObjects(PDFObjectArray& objects, PDFDocumentInfoForPDFPage* info) override;
    void _ClearReferences() override;

protected:
    QByteArray AppendPDFCodeAsRootNode() const;
    QByteArray AppendPDFCodeAsChildNode() const;

private:
    bool Contains(const PDFDocumentOutlineNode* node) const;
    void CheckPlaceable(const std::shared_ptr<PDFDocumentOutlineNode>& node) const;

    std::vector<std::shared_ptr<PDFDocumentOutlineNode>> mChildren;
    std::shared_ptr<PDFDocumentOutlineNode> mNextSibling;
    std::weak_ptr<PDFDocumentOutlineNode> mPrevSibling;
    std::weak_ptr<PDFDocumentOutlineNode> mParent;
    std::shared_ptr<PDFDocumentOutlineNode> mTopLevelNode;
};
