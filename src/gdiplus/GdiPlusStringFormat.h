#pragma once

#include "gdiplus/GdiPlusCharacterRange.h"
#include "gdiplus/GdiPlusHandleObject.h"

#include <memory>
#include <vector>

// How text is laid out: flags, alignments, tab stops, trimming, digit substitution and the
// character ranges that are measured.
class GdiPlusStringFormat : public GdiPlusHandleObject {
public:
    GdiPlusStringFormat(GdiPlus::StringFormatFlags flags, std::uint16_t language);
    // A copy of another format; a null one is passed on as a native null.
    explicit GdiPlusStringFormat(const GdiPlusStringFormat* format);

    // A copy of the format given (not of this one), returned whatever the status.
    std::shared_ptr<GdiPlusStringFormat> Clone(const GdiPlusStringFormat* format);
    GdiPlus::Status SetFormatFlags(GdiPlus::StringFormatFlags flags);
    GdiPlus::StringFormatFlags GetFormatFlags();
    GdiPlus::Status SetAlignment(GdiPlus::StringAlignment alignment);
    GdiPlus::StringAlignment GetAlignment();
    GdiPlus::StringAlignment GetLineAlignment();
    GdiPlus::Status SetLineAlignment(GdiPlus::StringAlignment alignment);
    GdiPlus::HotkeyPrefix GetHotkeyPrefix();
    GdiPlus::Status SetHotkeyPrefix(GdiPlus::HotkeyPrefix prefix);
    GdiPlus::Status SetTabStops(float firstTabOffset, std::int32_t count, const std::vector<float>* tabStops);
    std::int32_t GetTabStopCount();
    GdiPlus::Status GetTabStops(std::int32_t count, float& firstTabOffset, std::vector<float>& tabStops);
    GdiPlus::Status SetDigitSubstitution(std::uint16_t language, GdiPlus::StringDigitSubstitute method);
    GdiPlus::StringDigitSubstitute GetDigitSubstitutionMethod();
    std::uint16_t GetDigitSubstitutionLanguage();
    GdiPlus::Status SetTrimming(GdiPlus::StringTrimming trimming);
    GdiPlus::StringTrimming GetTrimming();
    GdiPlus::Status SetMeasurableCharacterRanges(std::int32_t count,
                                                 const std::vector<GdiPlusCharacterRange>* ranges);
    std::int32_t GetMeasurableCharacterRangeCount();

    // The platform's shared formats, made on first use and kept for the run.
    static std::shared_ptr<GdiPlusStringFormat> GeneicDefault();
    static std::shared_ptr<GdiPlusStringFormat> GenericTypographic();

protected:
    GdiPlusStringFormat(GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : GdiPlusHandleObject(kRelease, handle, status) {}

private:
    static constexpr const char* kRelease = "GdipDeleteStringFormat";
    static std::shared_ptr<GdiPlusStringFormat> Shared(const char* entry);
};
