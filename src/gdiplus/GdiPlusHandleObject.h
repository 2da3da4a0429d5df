#pragma once

#include "gdiplus/GdiPlusBase.h"

// A wrapper object that owns one native GDI+ object: its handle, the status of its last
// guarded call, and the entry that releases it when the object goes.
class GdiPlusHandleObject : public GdiPlusBase {
public:
    GdiPlusHandleObject(const GdiPlusHandleObject&) = delete;
    GdiPlusHandleObject& operator=(const GdiPlusHandleObject&) = delete;
    ~GdiPlusHandleObject() override { Destructor(); }

    GdiPlus::NativeHandle Handle() const { return mHandle; }
    // Releases the native object held, then owns the new one.
    void SetHandle(GdiPlus::NativeHandle value) {
        if (mHandle != 0)
            Destructor();
        mHandle = value;
    }
    // The last status, reset to Ok.
    GdiPlus::Status GetLastStatus() {
        const GdiPlus::Status status = mLastResult;
        mLastResult = GdiPlus::Ok;
        return status;
    }

protected:
    explicit GdiPlusHandleObject(const char* releaseEntry) : mReleaseEntry(releaseEntry) {}
    // The wrapping constructor: adopts a native object and its status.
    GdiPlusHandleObject(const char* releaseEntry, GdiPlus::NativeHandle handle, GdiPlus::Status status)
        : mHandle(handle), mLastResult(status), mReleaseEntry(releaseEntry) {}

    // Releases the native object when the gate is open; the handle is kept as it was.
    void Destructor() { Release(mReleaseEntry, mHandle); }

    // The guarded call: 17 without GDI+, else the entry's status. The entry receives the
    // receiver's handle first, then the arguments as given.
    template <typename... Args> GdiPlus::Status Guarded(const char* entry, Args... arguments) {
        if (!IsGdiPlusSupported())
            return mLastResult = GdiPlus::UnsupportedGdiplusVersion;
        return mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, Native(mHandle), arguments...);
    }
    // A value that the entry writes into its last argument; 0 (start) when it is not called.
    template <typename T, typename... Args> T Get(const char* entry, Args... arguments) {
        T value{};
        Guarded(entry, arguments..., &value);
        return value;
    }
    // A native Boolean answer, False when GDI+ was not asked.
    template <typename... Args> bool Answer(const char* entry, Args... arguments) {
        return Get<std::int32_t>(entry, arguments...) != 0;
    }
    // A creating entry: 17 without GDI+ (the handle stays 0), else the entry's status; the
    // entry receives the arguments, then the address of mHandle.
    template <typename... Args> void Create(const char* entry, Args... arguments) {
        if (!IsGdiPlusSupported()) {
            mLastResult = GdiPlus::UnsupportedGdiplusVersion;
            return;
        }
        mLastResult = GdiPlusBinder::Call<GdiPlus::Status>(entry, arguments..., HandleAddress());
    }
    GdiPlus::Status Fail(GdiPlus::Status status) { return mLastResult = status; }
    // The address of mHandle as the out-argument of a creating entry.
    void** HandleAddress() { return reinterpret_cast<void**>(&mHandle); }

    GdiPlus::NativeHandle mHandle = 0;
    GdiPlus::Status mLastResult = GdiPlus::Ok;

private:
    const char* mReleaseEntry;
};

static_assert(sizeof(GdiPlus::NativeHandle) == sizeof(void*));
