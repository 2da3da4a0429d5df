/*
 * Wraps a native string format: setters and getters pass an entry name to Guarded or Get, while
 * array arguments are first checked and copied into temporary blocks. Problems are reported in two
 * ways: an unsupported platform or a native failure becomes a status, but a missing or short input
 * array raises an exception. Getters return the value itself, so a failure shows only in the
 * object's status. The two generic formats are process-wide objects shared by their callers.
 */
#include "gdiplus/GdiPlusStringFormat.h"

GdiPlusStringFormat::GdiPlusStringFormat(GdiPlus::StringFormatFlags flags, std::uint16_t language)
    : GdiPlusHandleObject(kRelease) {
    Create("GdipCreateStringFormat", flags, language);
}

GdiPlusStringFormat::GdiPlusStringFormat(const GdiPlusStringFormat* format) : GdiPlusHandleObject(kRelease) {
    Create("GdipCloneStringFormat", HandleOf(format));
}

std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::Clone(const GdiPlusStringFormat* format) {
    // The binder is called directly below rather than through Guarded, so the platform check has
    // to be made here.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion), nullptr;
    void* copy = nullptr;
    // The status is stored in this object although the format being copied is the argument, and it
    // is handed to the new object as well.
    mLastResult = GdiPlusBinder::Call<GdiPlus::Status>("GdipCloneStringFormat", HandleOf(format), &copy);
    // Unlike GdiPlusRegion::Clone, a failure does not give null: the new object then carries the
    // failed status and whatever handle was written, null by default.
    return std::shared_ptr<GdiPlusStringFormat>(
        new GdiPlusStringFormat(reinterpret_cast<GdiPlus::NativeHandle>(copy), mLastResult));
}

GdiPlus::Status GdiPlusStringFormat::SetFormatFlags(GdiPlus::StringFormatFlags flags) {
    return Guarded("GdipSetStringFormatFlags", flags);
}
GdiPlus::StringFormatFlags GdiPlusStringFormat::GetFormatFlags() {
    return Get<GdiPlus::StringFormatFlags>("GdipGetStringFormatFlags");
}
GdiPlus::Status GdiPlusStringFormat::SetAlignment(GdiPlus::StringAlignment alignment) {
    return Guarded("GdipSetStringFormatAlign", alignment);
}
GdiPlus::StringAlignment GdiPlusStringFormat::GetAlignment() {
    return Get<GdiPlus::StringAlignment>("GdipGetStringFormatAlign");
}
GdiPlus::StringAlignment GdiPlusStringFormat::GetLineAlignment() {
    return Get<GdiPlus::StringAlignment>("GdipGetStringFormatLineAlign");
}
GdiPlus::Status GdiPlusStringFormat::SetLineAlignment(GdiPlus::StringAlignment alignment) {
    return Guarded("GdipSetStringFormatLineAlign", alignment);
}
GdiPlus::HotkeyPrefix GdiPlusStringFormat::GetHotkeyPrefix() {
    return Get<GdiPlus::HotkeyPrefix>("GdipGetStringFormatHotkeyPrefix");
}
GdiPlus::Status GdiPlusStringFormat::SetHotkeyPrefix(GdiPlus::HotkeyPrefix prefix) {
    return Guarded("GdipSetStringFormatHotkeyPrefix", prefix);
}

GdiPlus::Status GdiPlusStringFormat::SetTabStops(float firstTabOffset, std::int32_t count,
                                                 const std::vector<float>* tabStops) {
    // Tested before the array, so an unsupported platform gives a status even when the array is
    // missing or too short.
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // A zero or negative count needs no array, so tabStops may then be null.
    const std::size_t n = count > 0 ? std::size_t(count) : 0;
    // A count of 3 with two stops raises OutOfBoundsException; a count of 2 with three stops uses
    // the first two.
    if (n > 0 && (!tabStops || tabStops->size() < n)) {
        if (!tabStops)
            throw framework::NilObjectException(QStringLiteral("Nil array"));
        throw framework::OutOfBoundsException(QStringLiteral("The array has fewer tab stops than its count"));
    }
    const std::vector<float> block =
        n > 0 ? std::vector(tabStops->begin(), tabStops->begin() + std::ptrdiff_t(n)) : std::vector<float>();
    // The original count is passed, not n, so a negative one reaches GDI+ unchanged and is judged
    // there.
    return Guarded("GdipSetStringFormatTabStops", firstTabOffset, count,
                   static_cast<const void*>(block.data()));
}

std::int32_t GdiPlusStringFormat::GetTabStopCount() {
    return Get<std::int32_t>("GdipGetStringFormatTabStopCount");
}

GdiPlus::Status GdiPlusStringFormat::GetTabStops(std::int32_t count, float& firstTabOffset,
                                                 std::vector<float>& tabStops) {
    // Cleared first, so that an unsupported platform leaves an empty vector instead of old values.
    tabStops.clear();
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Filled with zeros, so stops that GDI+ does not write read as 0. A negative count gives an
    // empty block.
    std::vector<float> block(count > 0 ? std::size_t(count) : 0, 0.0f);
    Guarded("GdipGetStringFormatTabStops", count, &firstTabOffset, static_cast<void*>(block.data()));
    // Done whatever the status: after a failed call the caller still gets count elements, so the
    // returned status must be checked.
    tabStops = std::move(block);
    return mLastResult;
}

GdiPlus::Status GdiPlusStringFormat::SetDigitSubstitution(std::uint16_t language,
                                                          GdiPlus::StringDigitSubstitute method) {
    return Guarded("GdipSetStringFormatDigitSubstitution", language, method);
}

GdiPlus::StringDigitSubstitute GdiPlusStringFormat::GetDigitSubstitutionMethod() {
    // The native entry delivers language and method together, so both need a place even though
    // only one is returned. Starting at 0 gives a defined result if the call writes nothing.
    std::uint16_t language = 0;
    GdiPlus::StringDigitSubstitute method = 0;
    Guarded("GdipGetStringFormatDigitSubstitution", &language, &method);
    return method;
}

std::uint16_t GdiPlusStringFormat::GetDigitSubstitutionLanguage() {
    // Same call as in GetDigitSubstitutionMethod, this time keeping the language.
    std::uint16_t language = 0;
    GdiPlus::StringDigitSubstitute method = 0;
    Guarded("GdipGetStringFormatDigitSubstitution", &language, &method);
    return language;
}

GdiPlus::Status GdiPlusStringFormat::SetTrimming(GdiPlus::StringTrimming trimming) {
    return Guarded("GdipSetStringFormatTrimming", trimming);
}
GdiPlus::StringTrimming GdiPlusStringFormat::GetTrimming() {
    return Get<GdiPlus::StringTrimming>("GdipGetStringFormatTrimming");
}

GdiPlus::Status
GdiPlusStringFormat::SetMeasurableCharacterRanges(std::int32_t count,
                                                  const std::vector<GdiPlusCharacterRange>* ranges) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Same rule as in SetTabStops: without a positive count the array is neither needed nor read.
    const std::size_t n = count > 0 ? std::size_t(count) : 0;
    if (n > 0 && !ranges)
        throw framework::NilObjectException(QStringLiteral("Nil array"));
    if (n > 0 && ranges->size() < n)
        throw framework::OutOfBoundsException(QStringLiteral("The array has fewer ranges than its count"));
    // GDI+ expects the ranges back to back, 8 bytes each, so the range at index 2 starts at byte
    // 16.
    framework::MemoryBlock block(n * 8);
    for (std::size_t i = 0; i < n; ++i)
        std::memcpy(block.Data() + i * 8, (*ranges)[i].Operator_Convert().Data(), 8);
    return Guarded("GdipSetStringFormatMeasurableCharacterRanges", count,
                   static_cast<const void*>(block.Data()));
}

std::int32_t GdiPlusStringFormat::GetMeasurableCharacterRangeCount() {
    return Get<std::int32_t>("GdipGetStringFormatMeasurableCharacterRangeCount");
}

// Being static, it has no object whose status it could set, so it calls the binder directly and
// stores the status in the new format.
std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::Shared(const char* entry) {
    void* handle = nullptr;
    const auto status = GdiPlusBinder::Call<GdiPlus::Status>(entry, &handle);
    return std::shared_ptr<GdiPlusStringFormat>(
        new GdiPlusStringFormat(reinterpret_cast<GdiPlus::NativeHandle>(handle), status));
}

// Made on first use and kept for the run; a missing entry raises before anything is kept, so
// the next call tries again.
std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::GeneicDefault() {
    // Callers receive the same object, so a setter used on it affects them all. A failed status,
    // unlike an exception, is kept too and is not retried.
    static const auto format = Shared("GdipStringFormatGetGenericDefault");
    return format;
}

std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::GenericTypographic() {
    // Separate from the generic default: each is created on its own first use.
    static const auto format = Shared("GdipStringFormatGetGenericTypographic");
    return format;
}
