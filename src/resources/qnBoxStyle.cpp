/*
 * Builds a box shape from the "Box" section of its file and works out where lines and text go for
 * a box of a given size. The file is opened once and handed to both the base class and ReadBox,
 * after which the lengths are divided by the print magnification. The geometry methods scale these
 * lengths when the shape is stretched whole and use them unscaled when it is sliced.
 */
#include "resources/qnBoxStyle.h"

#include "foundation/HwINIObject.h"
#include "foundation/files/HwFile.h"
#include "foundation/rect/HwRect.h"
#include "foundation/strings/HwColor.h"
#include "framework/FolderItem.h"
#include "framework/Numbers.h"
#include "framework/Text.h"

#include <vector>

using framework::ToInt32;

namespace {

std::shared_ptr<HwINIObject> OpenBoxFile(const QString& path) {
    const framework::FolderItemPtr file = HwFile::HwGetFolderItem(path);
    if (!file || !file->Exists())
        return nullptr;
    return HwFile::HwOpenAsINI(file);
}

std::int32_t ReadInt(const HwINIObject& ini, const QString& key, std::int32_t def) {
    return ToInt32(framework::Val(ini.Read(QStringLiteral("Box"), key, def).StringValue()));
}

} // namespace

qnBoxStyle::qnBoxStyle(const QString& path) : qnBoxStyle(path, OpenBoxFile(path)) {}

qnBoxStyle::qnBoxStyle(const QString& path, const std::shared_ptr<HwINIObject>& ini)
    : HwSlicePicture(ini ? path : QString(), ini) {
    if (!ini)
        return;
    ReadBox(*ini);
    // With a magnification of 2, a lineL of 20 becomes 10; 0 is left out because it cannot divide.
    if (_printMag != 1.0 && _printMag != 0.0) {
        lineY = ToInt32(lineY / _printMag);
        lineL = ToInt32(lineL / _printMag);
        lineR = ToInt32(lineR / _printMag);
        textMarginX = ToInt32(textMarginX / _printMag);
        textMarginY = ToInt32(textMarginY / _printMag);
    }
}

void qnBoxStyle::ReadBox(const HwINIObject& ini) {
    const QString box = QStringLiteral("Box");
    isLine = framework::TextEquals(ini.Read(box, QStringLiteral("isLine"), QString()).StringValue(), u"True");
    lineY = BoundedLength(ReadInt(ini, QStringLiteral("lineY"), 0));
    lineL = BoundedLength(ReadInt(ini, QStringLiteral("lineL"), 0));
    lineR = BoundedLength(ReadInt(ini, QStringLiteral("lineR"), 0));
    textMarginX = BoundedLength(ReadInt(ini, QStringLiteral("textMarginX"), 10));
    textMarginY = BoundedLength(ReadInt(ini, QStringLiteral("textMarginY"), 10));
    textColor = HwColor::HwColor(ini.Read(box, QStringLiteral("textColor"), QString()).StringValue());
}

void qnBoxStyle::GetLineYLR(std::array<std::int32_t, 3>& joints, const HwRect& box, const HwRect& inner) {
    joints[0] = 0;
    if (lineY != 0) {
        std::vector<std::int32_t> margins(4, 0);
        GetMargins(margins, 0, 0);
        // The band is the picture's height between its margins. A negative lineY counts from the
        // box's top edge and a positive one from its bottom, so the joint keeps its distance to
        // that edge in a taller box: height 40, margins 5 and lineY -10 give 5 + 15 - 10 = 10
        // below the top.
        const std::int32_t band = height - margins[1] - margins[3];
        const double half = band / 2.0;
        if (lineY < 0)
            joints[0] = ToInt32(box.top + margins[1] + half + lineY);
        else
            joints[0] = ToInt32(box.bottom - margins[3] - half + lineY + 1);
    }
    if (!_hasNoSlice || _isDummy || width == 0) {
        joints[1] = inner.left + lineL;
        joints[2] = inner.right + lineR;
        return;
    }
    // A picture 100 wide in a box 300 wide gives factor 3, so lineL 4 shifts the left joint by 12.
    const double factor = double(box.right - box.left) / width;
    joints[1] = ToInt32(inner.left + lineL * factor);
    joints[2] = ToInt32(inner.right + lineR * factor);
}

void qnBoxStyle::GetAllMargins(std::array<std::int32_t, 6>& margins, double w, double h, bool content) {
    if (!_hasNoSlice || _isDummy) {
        margins = {marginL, marginT, marginR, marginB, textMarginX, textMarginY};
        return;
    }
    // For content the picture's own text area is the base: width 100, side margins 10 and text
    // margin 5 leave 70, so a text 140 wide gives fx 2 and a left margin of 20.
    const double fx = content ? w / double(width - marginL - marginR - 2 * textMarginX) : w / double(width);
    const double fy = content ? h / double(height - marginT - marginB - 2 * textMarginY) : h / double(height);
    const std::array<double, 6> scaled{marginL * fx, marginT * fy,     marginR * fx,
                                       marginB * fy, textMarginX * fx, textMarginY * fy};
    for (std::size_t i = 0; i < margins.size(); ++i) {
        if (margins[i] == 0)
            margins[i] = ToInt32(scaled[i]);
    }
}
