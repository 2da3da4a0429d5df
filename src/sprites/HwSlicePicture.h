#pragma once

#include "foundation/HwDictionary.h"
#include "framework/Object.h"
#include "framework/Picture.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class HwINIObject;

// A nine-slice picture described by the section "Slice" of INI text: two vertical and two
// horizontal cut lines divide a picture file into nine slices; made to any size, the corners
// keep their size, the edges stretch along the edge and the centre both ways. It holds a
// screen set of slices at 72 dpi and a print set at the file's resolution, used when drawing
// at a magnification above 1. A dummy has a size and margins but no picture. Immutable once
// made; shared by its users.
class HwSlicePicture : public framework::Object {
public:
    using SliceList = std::vector<framework::PicturePtr>;

    // path: the resource path of the description file, which also names the picture's folder
    // and default name; ini: the description already read, or nil to read it from the path.
    HwSlicePicture(const QString& path, const std::shared_ptr<HwINIObject>& ini);
    ~HwSlicePicture() override;

    QString ClassName() const override { return QStringLiteral("HwSlicePicture"); }

    // A new picture of width x height from the slices (nil for a dummy); a scale above 1 takes
    // the print set and the file's values, its corners and edges made to that scale, else the
    // screen set at its size.
    virtual framework::PicturePtr GetPicture(std::int32_t width, std::int32_t height, double scale);
    // The size of the picture GetPicture gives for these arguments, without making it; a dummy
    // (which gives none) answers 0 x 0.
    virtual std::array<std::int32_t, 2> PictureSize(std::int32_t width, std::int32_t height,
                                                    double scale) const;
    bool IsDummy() const { return _isDummy; }
    // The screen slice at index 0 to 8 (may be nil); OutOfBoundsException outside.
    virtual framework::PicturePtr GetSlice(std::int32_t index);
    // Writes the left, top, right and bottom margins into elements 0 to 3 (OutOfBoundsException
    // for fewer elements). For an unsliced picture they follow the stretch that makes its inner
    // area width x height.
    virtual void GetMargins(std::vector<std::int32_t>& margins, double width, double height);
    // Empties both slice lists.
    virtual void Destructor();

    std::int32_t x1 = 0;
    std::int32_t marginL = 0;
    std::int32_t marginT = 0;
    std::int32_t marginR = 0;
    std::int32_t marginB = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t x2 = 0;
    std::int32_t y1 = 0;
    std::int32_t y2 = 0;
    std::int32_t dpi = 0;

protected:
    // Every length or offset a description gives lies within this, so that sums of a few of
    // them never overflow; no picture the program draws comes near it.
    static constexpr std::int32_t kMaxLength = 32767;
    static std::int32_t BoundedLength(std::int32_t value) {
        return std::clamp(value, -kMaxLength, kMaxLength);
    }

    std::shared_ptr<SliceList> _pics;
    bool _hasNoSlice = false;
    bool _isDummy = false;
    std::shared_ptr<SliceList> _picsPrint; // the very list of _pics at 72 dpi
    double _printMag = 0;
    HwDictionaryPtr _printVals;

private:
    void CutSlices(const framework::PicturePtr& picture);
    void MakeScreenSet();
};

using HwSlicePicturePtr = std::shared_ptr<HwSlicePicture>;
