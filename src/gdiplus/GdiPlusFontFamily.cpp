/*
 * Looks up GDI+ font families by name, reads their design metrics and lists the families of a
 * collection. Guarded calls leave their outcome in mLastResult, while the wrapping constructor
 * gives a new family object both its native handle and its own status. The generic families are
 * fetched on first success and then shared by their callers.
 */
#include "gdiplus/GdiPlusFontFamily.h"

#include <algorithm>

GdiPlusFontFamily::GdiPlusFontFamily(const QString& name, const GdiPlusFontCollection* collection)
    : GdiPlusHandleObject(kRelease) {
    Create("GdipCreateFontFamilyFromName", reinterpret_cast<const char16_t*>(name.utf16()),
           HandleOf(collection));
}

// The metrics are in design units: divide by GetEmHeight for the same style and multiply by the
// font size to get a distance.
std::uint16_t GdiPlusFontFamily::GetLineSpacing(std::int32_t style) {
    return Get<std::uint16_t>("GdipGetLineSpacing", style);
}
std::uint16_t GdiPlusFontFamily::GetCellDescent(std::int32_t style) {
    return Get<std::uint16_t>("GdipGetCellDescent", style);
}
std::uint16_t GdiPlusFontFamily::GetCellAscent(std::int32_t style) {
    return Get<std::uint16_t>("GdipGetCellAscent", style);
}
std::uint16_t GdiPlusFontFamily::GetEmHeight(std::int32_t style) {
    return Get<std::uint16_t>("GdipGetEmHeight", style);
}
bool GdiPlusFontFamily::IsStyleAvailable(std::int32_t style) {
    return Answer("GdipIsStyleAvailable", style);
}

GdiPlus::Status GdiPlusFontFamily::GetFamilyName(QString& name, std::uint16_t language) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // 32 UTF-16 units: 31 characters and the terminating null.
    char16_t buffer[32] = {};
    Guarded("GdipGetFamilyName", static_cast<char16_t*>(buffer), language);
    // fromUtf16 reads up to a null, so the last unit is forced to one whatever the platform wrote.
    buffer[31] = 0;
    name = QString::fromUtf16(buffer);
    return mLastResult;
}

std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::Clone() {
    void* copy = nullptr;
    // Failure gives null here, unlike GdiPlusFont::Clone, which returns a copy whatever the
    // status.
    if (Guarded("GdipCloneFontFamily", &copy) != GdiPlus::Ok)
        return nullptr;
    return std::make_shared<GdiPlusFontFamily>(reinterpret_cast<GdiPlus::NativeHandle>(copy), GdiPlus::Ok);
}

// Fills the caller's static slot once; a failure leaves it empty, so the next call tries again.
// Callers share one object, its last status included.
std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::Generic(std::shared_ptr<GdiPlusFontFamily>& slot,
                                                              const char* entry) {
    if (slot)
        return slot;
    if (!IsGdiPlusSupported())
        return nullptr;
    void* handle = nullptr;
    if (GdiPlusBinder::Call<GdiPlus::Status>(entry, &handle) != GdiPlus::Ok)
        return nullptr;
    slot = std::make_shared<GdiPlusFontFamily>(reinterpret_cast<GdiPlus::NativeHandle>(handle), GdiPlus::Ok);
    return slot;
}

std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::GenericMonospace() {
    static std::shared_ptr<GdiPlusFontFamily> family;
    return Generic(family, "GdipGetGenericFontFamilyMonospace");
}

std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::GenericSansSerif() {
    static std::shared_ptr<GdiPlusFontFamily> family;
    return Generic(family, "GdipGetGenericFontFamilySansSerif");
}

std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::GenericSerif() {
    static std::shared_ptr<GdiPlusFontFamily> family;
    return Generic(family, "GdipGetGenericFontFamilySerif");
}

std::int32_t GdiPlusFontCollection::GetFamilyCount() {
    return Get<std::int32_t>("GdipGetFontCollectionFamilyCount");
}

GdiPlus::Status GdiPlusFontCollection::GetFamilies(std::int32_t count,
                                                   std::vector<std::shared_ptr<GdiPlusFontFamily>>* families,
                                                   std::int32_t& found) {
    if (!IsGdiPlusSupported())
        return Fail(GdiPlus::UnsupportedGdiplusVersion);
    // Must precede the vector: a negative count cast to size_t would ask for an enormous
    // allocation.
    if (count < 1)
        return Fail(GdiPlus::InvalidParameter);
    found = 0;
    std::vector<void*> handles(std::size_t(count), nullptr);
    if (Guarded("GdipGetFontCollectionFamilyList", count, static_cast<void*>(handles.data()), &found) !=
        GdiPlus::Ok)
        return mLastResult;
    // The platform never reports more than count; the list is read no further in any case.
    const std::int32_t listed = std::clamp(found, 0, count);
    // With count 3 and a reported 5, three handles are read, yet found still tells the caller 5.
    for (std::int32_t i = 0; i < listed; ++i) {
        // Tested inside the loop, so a null vector passes unnoticed when no family is listed.
        if (!families)
            throw framework::NilObjectException(QStringLiteral("Nil array"));
        void* copy = nullptr;
        // Cloned so that the new object has a handle of its own to delete. The direct call keeps
        // the clone's status out of mLastResult.
        const auto status =
            GdiPlusBinder::Call<GdiPlus::Status>("GdipCloneFontFamily", handles[std::size_t(i)], &copy);
        // A failed clone is appended too, carrying its status, so the entries still match the
        // list.
        families->push_back(
            std::make_shared<GdiPlusFontFamily>(reinterpret_cast<GdiPlus::NativeHandle>(copy), status));
    }
    return mLastResult;
}
