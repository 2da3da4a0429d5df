#pragma once

#include "foundation/rect/HwRect.h"
#include "sprites/HwSpriteGroup.h"

#include <cstdint>

// The selection overlay of a canvas: the frame around the selected tessels, the button bar
// under it and the target arrow where a first tessel goes. The canvas writes its state fields
// and calls Update; the control box turns them into its sprites.
class qnControlBox : public HwSpriteGroup {
public:
    qnControlBox();
    QString ClassName() const override { return QStringLiteral("qnControlBox"); }

    // -1 nothing selected, 0 one tessel, 1 several; -100000 before the first selection update.
    std::int32_t controlState = -100000;
    HwRectPtr boxRect = HwRect::New(0, 0, 0, 0); // the frame in scene coordinates
    bool boxVisible = false;
    bool controlVisible = false;
    bool targetVisible = false;
    // The target point is in force: with nothing selected the bar and the arrow show and new top
    // tessels go to boxRect's left and top.
    bool isShowRootControl = true;

    // Level 3 places the bar anew even when nothing changed.
    void Update(std::int32_t level) override;
    virtual void Destroy();
};

using qnControlBoxPtr = std::shared_ptr<qnControlBox>;
