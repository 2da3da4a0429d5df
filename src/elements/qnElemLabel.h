#pragma once

#include "elements/qnSpriteElement.h"
#include "framework/Color.h"

#include <memory>

class HwSlicePicture;

// A coloured nine-slice label under the content of its tessel; its value is "", "lineColor"
// or a colour text. While it is shown the tessel's text is black or white, whichever reads.
class qnElemLabel : public qnSpriteElement {
public:
    qnElemLabel();
    ~qnElemLabel() override;

    QString ClassName() const override { return QStringLiteral("qnElemLabel"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    void Draw(double scale) override;
    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    // The tint of the line colour, and the tessel's text black or white on the label.
    void UpdateColours() override;
    void AddMenuItems(framework::MenuItem& menu, const qnNodeList& tessels) override;
    // Puts the sprite just above the box picture, below the selection frame and the text.
    void _ResetSprites(bool show) override;

    // Black on a label whose three channels are each at least 128, white on any other.
    static framework::Color TextColorOn(const framework::Color& labelColor);

    // Shared by every label: the resource cache hands out one object per path.
    std::shared_ptr<HwSlicePicture> _slice;
    QString _lastVal;
};
