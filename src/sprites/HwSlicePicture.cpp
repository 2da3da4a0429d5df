/*
 * Turns a description and its picture file into nine slices and composes pictures of a requested
 * size from them. The constructor reads the values, cuts the slices at the file's resolution and,
 * as its last step, has MakeScreenSet bring them to 72 dpi, keeping the slices as cut for the
 * print set. From then on the public fields hold screen lengths, while _printVals keeps the cut
 * lines and the size as the file has them. GetPicture takes one set together with its matching
 * values, and PictureSize has to follow the same choices.
 */
#include "sprites/HwSlicePicture.h"

#include "foundation/HwINIObject.h"
#include "foundation/files/HwFile.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPicture.h"
#include "sprites/HwPictureFiles.h"

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Slice");
const framework::Color kWhite = framework::Color::RGB(255, 255, 255);
const framework::Color kBlack = framework::Color::RGB(0, 0, 0);
constexpr int kScreenDpi = 72;
constexpr int kSliceCount = 9;
// A resolution below a half of the screen's would blow a small picture up manyfold on screen.
constexpr int kMinDpi = kScreenDpi / 2;
constexpr int kMaxDpi = kScreenDpi * 16;

std::int32_t ReadInt(const HwINIObject& ini, const QString& key, std::int32_t def) {
    return ini.Read(kSection, key, def).IntegerValue();
}

// The colour shift of an "hsv" text: three numbers separated by single blanks, in 360ths.
void ApplyHSV(const framework::PicturePtr& picture, const QString& text) {
    const QStringList fields = text.split(QLatin1Char(' '));
    // An absent text splits into one empty field, and a doubled blank adds an empty one; either
    // way the count is not 3 and the picture stays as it is.
    if (fields.size() != 3)
        return;
    // A field of 90 gives a step of 0.25.
    const auto step = [&](int i) { return framework::ToInt32(framework::Val(fields[i])) / 360.0; };
    HwPicture::HwChangeHSV(picture, step(0), step(1), step(2));
}

} // namespace

// Both lists start with nine nil entries, so an early return or a dummy still leaves indexes 0 to
// 8 valid.
HwSlicePicture::HwSlicePicture(const QString& path, const std::shared_ptr<HwINIObject>& givenIni)
    : _pics(std::make_shared<SliceList>(kSliceCount)), _picsPrint(std::make_shared<SliceList>(kSliceCount)),
      _printVals(std::make_shared<HwDictionary>()) {
    const framework::FolderItemPtr file = HwFile::HwGetFolderItem(path);
    std::shared_ptr<HwINIObject> ini = givenIni;
    if (!ini) {
        if (!file || !file->Exists()) {
            HwSystem::HwAlert(QStringLiteral("HwSlicePicture: File not exists.") +
                              framework::Application::EndOfLine() + (file ? file->Name() : path));
            // The object stays usable as an empty one: sizes and margins 0, all slices nil, and
            // not marked as a dummy.
            return;
        }
        ini = HwFile::HwOpenAsINI(file);
    }

    _isDummy = ReadInt(*ini, QStringLiteral("isDummy"), 0) == 1;
    if (_isDummy) {
        width = std::clamp(ReadInt(*ini, QStringLiteral("dummyWidth"), 0), 0, kMaxLength);
        height = std::clamp(ReadInt(*ini, QStringLiteral("dummyHeight"), 0), 0, kMaxLength);
    } else {
        framework::PicturePtr picture;
        if (file && file->Parent()) {
            const QString name = ini->Read(kSection, QStringLiteral("file"),
                                           HwFile::HwGetNameBody(file) + QStringLiteral(".png"))
                                     .StringValue();
            picture = HwPicture::HwOpenAsPicture(file->Parent()->Child(name));
        }
        // Without a folder, or when the picture could not be opened, a black pixel takes its
        // place, as the lines below use the picture without testing it.
        if (!picture)
            picture = HwPicture::HwNewPicture(1, 1, 32, false, kBlack, false, kBlack);
        // The shift comes before the cutting, so that all nine slices carry it.
        ApplyHSV(picture, ini->Read(kSection, QStringLiteral("hsv"), QString()).StringValue());
        width = picture->Width();
        height = picture->Height();
        // A cut line beyond the picture cuts at its edge.
        x1 = std::clamp(ReadInt(*ini, QStringLiteral("x1"), width), 0, width);
        x2 = std::clamp(ReadInt(*ini, QStringLiteral("x2"), 0), 0, width);
        y1 = std::clamp(ReadInt(*ini, QStringLiteral("y1"), height), 0, height);
        y2 = std::clamp(ReadInt(*ini, QStringLiteral("y2"), 0), 0, height);
        // x1 and y1 default to the picture's size, so four zeros normally mean that the
        // description gives them. Moving x2 and y2 to the far edges makes the centre cut the whole
        // picture, which is why the unsliced cases below look at slice 4.
        if (x1 == 0 && x2 == 0 && y1 == 0 && y2 == 0) {
            _hasNoSlice = true;
            x2 = width;
            y2 = height;
        }
        CutSlices(picture);
    }

    marginL = BoundedLength(ReadInt(*ini, QStringLiteral("marginLeft"), 0));
    marginT = BoundedLength(ReadInt(*ini, QStringLiteral("marginTop"), 0));
    marginR = BoundedLength(ReadInt(*ini, QStringLiteral("marginRight"), 0));
    marginB = BoundedLength(ReadInt(*ini, QStringLiteral("marginBottom"), 0));
    dpi = ReadInt(*ini, QStringLiteral("dpi"), kScreenDpi);
    // A resolution of 0 or less would divide by zero: such a file counts as a screen picture.
    if (dpi <= 0)
        dpi = kScreenDpi;
    // The limits are 36 and 1152. A dpi of 20 is logged and becomes 36, for a _printMag of 0.5;
    // 144 gives 2. A value of 0 or less has already become 72 and is not logged.
    if (dpi < kMinDpi || dpi > kMaxDpi)
        HwSystem::HwLog(QStringLiteral("HwSlicePicture: dpi out of range, clamped:"), dpi, path);
    dpi = std::clamp(dpi, kMinDpi, kMaxDpi);
    _printMag = dpi / double(kScreenDpi);

    // These must be stored before MakeScreenSet divides the fields, or GetPicture would read
    // screen lengths for the print slices. The margins are not among them and survive only as
    // screen lengths.
    for (const auto& [key, value] :
         {std::pair{"x1", x1}, {"x2", x2}, {"y1", y1}, {"y2", y2}, {"width", width}, {"height", height}})
        _printVals->Value(QString::fromLatin1(key), value);
    MakeScreenSet();
}

HwSlicePicture::~HwSlicePicture() {
    // Within a destructor a virtual call runs this class's own version, not one of a derived
    // class.
    Destructor();
}

// The cuts run row by row: 0 is the top left, 4 the centre, 8 the bottom right. A 30 x 30 picture
// with lines at 10 and 20 gives nine slices of 10 x 10.
void HwSlicePicture::CutSlices(const framework::PicturePtr& picture) {
    const std::int32_t W = width, H = height;
    const struct {
        std::int32_t x, y, w, h;
    } cuts[kSliceCount] = {
        {0, 0, x1, y1},       {x1, 0, x2 - x1, y1},       {x2, 0, W - x2, y1},
        {0, y1, x1, y2 - y1}, {x1, y1, x2 - x1, y2 - y1}, {x2, y1, W - x2, y2 - y1},
        {0, y2, x1, H - y2},  {x1, y2, x2 - x1, H - y2},  {x2, y2, W - x2, H - y2},
    };
    for (int i = 0; i < kSliceCount; ++i)
        (*_pics)[i] = HwPicture::HwCrop(picture, cuts[i].x, cuts[i].y, cuts[i].w, cuts[i].h, 32);
}

void HwSlicePicture::MakeScreenSet() {
    // At 72 dpi both pointers share one list, so nothing is resized and the fields already are
    // screen lengths.
    if (_printMag == 1) {
        _picsPrint = _pics;
        return;
    }
    // Each slice moves to the print list before its resized copy replaces it in _pics. At 144 dpi
    // a slice 10 pixels wide becomes 5; at 36 dpi it becomes 20. Nil slices, as in a dummy, are
    // skipped.
    for (int i = kSliceCount - 1; i >= 0; --i) {
        const framework::PicturePtr slice = (*_pics)[i];
        if (!slice)
            continue;
        (*_picsPrint)[i] = slice;
        (*_pics)[i] = HwPicture::HwResize(slice, framework::ToInt32(slice->Width() / _printMag),
                                          framework::ToInt32(slice->Height() / _printMag), true);
    }
    // This runs for a dummy too, so its size and margins are also divided by the resolution.
    for (std::int32_t* field : {&x1, &y1, &x2, &y2, &width, &height, &marginL, &marginT, &marginR, &marginB})
        *field = framework::ToInt32(*field / _printMag);
}

framework::PicturePtr HwSlicePicture::GetPicture(std::int32_t w, std::int32_t h, double scale) {
    if (_isDummy)
        return nullptr;
    const bool print = scale > 1;
    const SliceList& slices = print ? *_picsPrint : *_pics;
    // Slices and lengths must come from the same set, or the borders would be measured in the
    // wrong pixels.
    const auto value = [&](const char* key, std::int32_t screen) {
        return print ? _printVals->Value(QString::fromLatin1(key)).IntegerValue() : screen;
    };
    const std::int32_t cutX1 = value("x1", x1), cutX2 = value("x2", x2), cutY1 = value("y1", y1),
                       cutY2 = value("y2", y2), fullW = value("width", width),
                       fullH = value("height", height);

    // The whole picture is stretched, with no borders to keep.
    if (_hasNoSlice && slices[4])
        return HwPicture::HwResize(slices[4], w, h, true);

    framework::PicturePtr result = HwPicture::HwNewPicture(w, h, 32, true, kWhite, true, kWhite);
    const std::int32_t W = result->Width(), H = result->Height();
    // The print set is drawn at the file's resolution. A picture made at another scale (the
    // image PDF makes its pictures at 4 and draws them at half that) gets its corners and edges
    // at that scale, so that a frame keeps its width in the box as on screen.
    const double fit = print ? scale / _printMag : 1;
    // At 144 dpi _printMag is 2, so a scale of 4 makes fit 2 and a corner 10 file pixels wide
    // takes 20 here. On screen fit is 1.
    const auto fitted = [fit](std::int32_t length) { return framework::ToInt32(length * fit + 0.5); };
    const std::int32_t L = fitted(cutX1), R = fitted(fullW - cutX2), T = fitted(cutY1),
                       B = fitted(fullH - cutY2);
    // L + MW equals W - R, so the right column ends at the picture's edge even when the corners do
    // not fit: a width of 15 with borders of 10 gives MW -5 and starts that column at 5. The rows
    // work alike.
    const std::int32_t MW = W - L - R, MH = H - T - B;
    const struct {
        std::int32_t x, y, w, h;
    } places[kSliceCount] = {
        {0, 0, L, T},       {L, 0, MW, T},     {L + MW, 0, R, T},  {0, T, L, MH},          {L, T, MW, MH},
        {L + MW, T, R, MH}, {0, T + MH, L, B}, {L, T + MH, MW, B}, {L + MW, T + MH, R, B},
    };
    for (int i = 0; i < kSliceCount; ++i) {
        const framework::PicturePtr& slice = slices[i];
        if (!slice)
            continue;
        // The source is the full slice, so a corner is scaled as well where its place differs from
        // its own size.
        HwPicture::HwCopyPicture(result, slice, places[i].x, places[i].y, places[i].w, places[i].h, 0, 0,
                                 slice->Width(), slice->Height());
    }
    return result;
}

// The tests run in the order of GetPicture's; a change to one method needs the same change in the
// other.
std::array<std::int32_t, 2> HwSlicePicture::PictureSize(std::int32_t w, std::int32_t h, double scale) const {
    if (_isDummy)
        return {0, 0};
    const SliceList& slices = scale > 1 ? *_picsPrint : *_pics;
    // A stretched unsliced picture keeps its own size where one below 1 is asked for.
    if (_hasNoSlice && slices[4])
        return {w < 1 ? slices[4]->Width() : w, h < 1 ? slices[4]->Height() : h};
    return {std::max(w, 0), std::max(h, 0)};
}

framework::PicturePtr HwSlicePicture::GetSlice(std::int32_t index) {
    if (index < 0 || index >= kSliceCount)
        throw framework::OutOfBoundsException(QStringLiteral("Slice index %1 out of bounds").arg(index));
    // Screen slices only; the print set is not reachable from here.
    return (*_pics)[index];
}

void HwSlicePicture::GetMargins(std::vector<std::int32_t>& margins, double w, double h) {
    if (margins.size() < 4)
        throw framework::OutOfBoundsException(QStringLiteral("GetMargins needs four elements"));
    // The plain margins go in first, so that a side without a usable inner area below already has
    // its values. Elements after the fourth are left alone.
    margins[0] = marginL;
    margins[1] = marginT;
    margins[2] = marginR;
    margins[3] = marginB;
    if (!_hasNoSlice || _isDummy)
        return;
    // An inner area of 0 or less would divide by zero: that side keeps the margins as read.
    const double innerW = width - marginL - marginR;
    const double innerH = height - marginT - marginB;
    // With a width of 100 and side margins of 10 the inner width is 80; a w of 160 doubles both
    // margins to 20.
    if (innerW > 0) {
        margins[0] = framework::ToInt32(marginL * (w / innerW));
        margins[2] = framework::ToInt32(marginR * (w / innerW));
    }
    if (innerH > 0) {
        margins[1] = framework::ToInt32(marginT * (h / innerH));
        margins[3] = framework::ToInt32(marginB * (h / innerH));
    }
}

// The entries are set to nil but the lists keep their length, so GetSlice still accepts 0 to 8
// afterwards and answers nil. A second call changes nothing.
void HwSlicePicture::Destructor() {
    if (_pics)
        _pics->assign(_pics->size(), nullptr);
    if (_picsPrint)
        _picsPrint->assign(_picsPrint->size(), nullptr);
}
