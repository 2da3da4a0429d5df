/*
 * Gates and forwards the base's native calls: memory requests and releases reach the library only
 * while the gate is open, and otherwise yield 0 or do nothing.
 */
#include "gdiplus/GdiPlusBase.h"

// mStartupCalled is tested first, so before start-up is recorded this check does not even load the
// library.
bool GdiPlusBase::IsGdiPlusSupported() {
    return mStartupCalled && GdiPlusBinder::Exports("GdiPlus", "GdiplusStartup");
}

GdiPlus::NativeHandle GdiPlusBase::Alloc(std::int32_t size) {
    if (!IsGdiPlusSupported())
        return 0;
    return reinterpret_cast<GdiPlus::NativeHandle>(
        GdiPlusBinder::Call<void*>("GdipAlloc", std::size_t(size)));
}

void GdiPlusBase::Free(GdiPlus::NativeHandle address) {
    if (IsGdiPlusSupported())
        GdiPlusBinder::Call<void>("GdipFree", Native(address));
}

void GdiPlusBase::Release(const char* entry, GdiPlus::NativeHandle handle) {
    if (!entry || handle == 0 || !IsGdiPlusSupported() || GdiPlus::IsShutDown())
        return;
    // A destructor never raises: an object whose release entry the library lacks is left.
    if (GdiPlusBinder::Exports("GdiPlus", entry))
        GdiPlusBinder::Call<GdiPlus::Status>(entry, Native(handle));
}
