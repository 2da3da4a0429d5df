#pragma once

#include "gdiplus/GdiPlusHandleObject.h"

#include <QString>
#include <memory>
#include <vector>

class GdiPlusFontCollection;

// A family of fonts by name, with its design metrics.
class GdiPlusFontFamily : public GdiPlusHandleObject {
public:
    // A null collection looks the name up among the installed fonts.
    GdiPlusFontFamily(const QString& name, const GdiPlusFontCollection* collection);
    GdiPlusFontFamily() : GdiPlusHandleObject(kRelease) {}
    // The wrapping constructor.
    GdiPlusFontFamily(GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : GdiPlusHandleObject(kRelease, handle, status) {}

    std::uint16_t GetLineSpacing(std::int32_t style);
    std::uint16_t GetCellDescent(std::int32_t style);
    std::uint16_t GetCellAscent(std::int32_t style);
    std::uint16_t GetEmHeight(std::int32_t style);
    bool IsStyleAvailable(std::int32_t style);
    // Replaces name with what the platform wrote, empty when it wrote nothing.
    GdiPlus::Status GetFamilyName(QString& name, std::uint16_t language);
    std::shared_ptr<GdiPlusFontFamily> Clone();
    bool IsAvailable() const { return mHandle != 0; }

    // The platform's generic families, made on first success and kept for the run.
    static std::shared_ptr<GdiPlusFontFamily> GenericMonospace();
    static std::shared_ptr<GdiPlusFontFamily> GenericSansSerif();
    static std::shared_ptr<GdiPlusFontFamily> GenericSerif();

private:
    static constexpr const char* kRelease = "GdipDeleteFontFamily";
    static std::shared_ptr<GdiPlusFontFamily> Generic(std::shared_ptr<GdiPlusFontFamily>& slot,
                                                      const char* entry);
};

// A collection of font families. Nothing gives the program a native collection, so its handle
// stays 0 and the platform answers for it.
class GdiPlusFontCollection : public GdiPlusHandleObject {
public:
    GdiPlusFontCollection() : GdiPlusHandleObject(nullptr) {}

    std::int32_t GetFamilyCount();
    // Appends a copy of each family found; found is what the platform reports.
    GdiPlus::Status GetFamilies(std::int32_t count, std::vector<std::shared_ptr<GdiPlusFontFamily>>* families,
                                std::int32_t& found);
};
