#pragma once

#include "gdiplus/GdiPlus.h"
#include "gdiplus/GdiPlusBinder.h"

// The root of every handle class of the GDI+ wrapper and its availability gate. The program
// never starts GDI+; a client that does records it in mStartupCalled (and GdiPlus::Token), and
// until then every guarded call answers UnsupportedGdiplusVersion (17) and calls nothing.
class GdiPlusBase {
public:
    virtual ~GdiPlusBase() = default;

    static inline bool mStartupCalled = false;
    // Asked anew at every read: start-up recorded and the library offers GdiplusStartup.
    static bool IsGdiPlusSupported();

    virtual GdiPlus::NativeHandle Alloc(std::int32_t size);
    virtual void Free(GdiPlus::NativeHandle address);

protected:
    template <typename T> static void* Native(T handle) { return reinterpret_cast<void*>(handle); }
    // The native handle of an optional wrapper object; 0 (null) when there is none.
    template <typename T> static void* HandleOf(const T* object) {
        return object ? Native(object->Handle()) : nullptr;
    }
    // Releases a native object with its delete entry, when the gate is open and there is one.
    static void Release(const char* entry, GdiPlus::NativeHandle handle);
};
