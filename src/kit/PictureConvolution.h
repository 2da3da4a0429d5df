#pragma once

#include "framework/Picture.h"

#include <cstdint>
#include <vector>

namespace kit {

// The kit's separable convolution: every pixel becomes the weighted sum of ValueCount pixels
// along its row (weights Hor), and then of ValueCount pixels down its column (weights Ver),
// the taps centred on the pixel, with the picture's edge pixels repeated outside it.
class PictureConvolution {
public:
    // The channels Run filters, as bits of its argument.
    static constexpr int kRed = 1, kGreen = 2, kBlue = 4;

    void SetValueCount(int count);
    int ValueCount() const { return int(_hor.size()); }
    void SetSourcePicture(framework::PicturePtr picture) { _source = std::move(picture); }
    // Weights by index, 0 to ValueCount() - 1; others are ignored.
    void SetHor(int index, double weight);
    void SetVer(int index, double weight);

    // Filters the source into a new picture of its size. False, with no destination, when there
    // is no source or no tap.
    bool Run(int channels);
    framework::PicturePtr DestinationPicture() const { return _destination; }

private:
    framework::PicturePtr _source;
    framework::PicturePtr _destination;
    std::vector<double> _hor;
    std::vector<double> _ver;
};

// The box blur of Run with ValueCount taps of 1 / taps each way, on one grey plane of width x
// height levels in place: the same integer rounding as Run gives each channel of a grey picture.
// At most 32 taps.
void BoxBlurGrey(std::vector<std::uint8_t>& plane, int width, int height, int taps);

} // namespace kit
