#pragma once

#include "elements/qnSpriteElement.h"

#include <array>
#include <cstdint>

// Shows the tessel's note inside its box: at most three lines (more in a box of fixed height)
// under the title, a little smaller than it, with a faint rule above. A double click opens the
// note editor; a note cut to fit shows whole in the balloon. Its own value ("noteMode") is
// stored with the style but changes nothing shown.
class qnElemNote : public qnSpriteElement {
public:
    qnElemNote();
    ~qnElemNote() override;

    QString ClassName() const override { return QStringLiteral("qnElemNote"); }

    void Update1(bool force, bool& textChanged, bool& layoutChanged, bool& lineChanged, qnLayout& widths,
                 qnLayout& heights) override;
    void Update3(bool& textChanged, bool& layoutChanged, bool& lineChanged, const qnLayout& widths,
                 const qnLayout& heights) override;
    void Draw(double scale) override;
    // True only for a double click, which opens the note editor.
    bool DoMouseEvent(HwSprite* sprite, const QString& eventName, int x, int y) override;

    // The block's place in the layout: x always 0, y below what earlier elements took in row 5.
    std::array<std::int32_t, 2> noteXY{};
    // Width and height left to the text in the final layout.
    std::array<std::int32_t, 2> noteSize{};
    std::int32_t textSize = 0;
    // The note as shown: wrapped lines, ending in "..." when it was cut.
    QString note;
    // The wrap width of the first pass and the height of its text block.
    std::array<std::int32_t, 2> _autoSize{};

private:
    QString FontKey() const;

    // The note, the font key and the value at the last re-layout, and the width then.
    QString _oNote;
    QString _oFontKey;
    QString _oValue;
    std::int32_t _oWidth = 0;
};
