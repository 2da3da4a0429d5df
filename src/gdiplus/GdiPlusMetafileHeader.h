/*
 * Gives typed access to one metafile header record in place: each accessor reads or writes the
 * backing at a fixed byte offset. The type number at byte 0 drives the predicates, and these
 * decide whether GetWmfHeader and GetEmfHeader copy anything out. Both embedded headers start at
 * byte 40, so the record holds one or the other and the type tells which. The setters do not keep
 * the type and the embedded header in step; that is left to the caller.
 */
#pragma once

#include "gdiplus/GdiPlusRect.h"
#include "gdiplus/Metafile.h"

// The platform's 140-byte metafile header: kind, size, version, resolution, bounds and the
// embedded WMF or EMF header.
class GdiPlusMetafileHeader : public GdiPlusValue<std::int32_t, 35> {
public:
    GdiPlus::MetaFileType Type() const { return mBacking->Get<std::int32_t>(0); }
    void SetType(GdiPlus::MetaFileType value) { mBacking->Set<std::int32_t>(0, value); }
    std::uint32_t Size() const { return mBacking->Get<std::uint32_t>(4); }
    void SetSize(std::uint32_t value) { mBacking->Set(4, value); }
    std::uint32_t Version() const { return mBacking->Get<std::uint32_t>(8); }
    void SetVersion(std::uint32_t value) { mBacking->Set(8, value); }
    std::uint32_t EmfPlusFlags() const { return mBacking->Get<std::uint32_t>(12); }
    void SetEmfPlusFlags(std::uint32_t value) { mBacking->Set(12, value); }
    float DpiX() const { return mBacking->SingleValue(16); }
    void SetDpiX(float value) { mBacking->SetSingleValue(16, value); }
    float DpiY() const { return mBacking->SingleValue(20); }
    void SetDpiY(float value) { mBacking->SetSingleValue(20, value); }
    std::int32_t X() const { return mBacking->Int32Value(24); }
    void SetX(std::int32_t value) { mBacking->SetInt32Value(24, value); }
    std::int32_t Y() const { return mBacking->Int32Value(28); }
    void SetY(std::int32_t value) { mBacking->SetInt32Value(28, value); }
    std::int32_t Width() const { return mBacking->Int32Value(32); }
    void SetWidth(std::int32_t value) { mBacking->SetInt32Value(32, value); }
    std::int32_t Height() const { return mBacking->Int32Value(36); }
    void SetHeight(std::int32_t value) { mBacking->SetInt32Value(36, value); }
    std::int32_t EmfPlusHeaderSize() const { return mBacking->Int32Value(128); }
    void SetEmfPlusHeaderSize(std::int32_t value) { mBacking->SetInt32Value(128, value); }
    std::int32_t LogicalDpiX() const { return mBacking->Int32Value(132); }
    void SetLogicalDpiX(std::int32_t value) { mBacking->SetInt32Value(132, value); }
    std::int32_t LogicalDpiY() const { return mBacking->Int32Value(136); }
    void SetLogicalDpiY(std::int32_t value) { mBacking->SetInt32Value(136, value); }

    // Copies the 18 bytes whatever the type is; GetWmfHeader is the variant that checks first.
    void WmfHeader(Metafile::METAHEADER& header) const {
        header.SetStringValue(true, mBacking->StringValue(40, 18));
    }
    void SetWmfHeader(const Metafile::METAHEADER& header) {
        mBacking->SetStringValue(40, header.StringValue(true));
    }
    void EmfHeader(Metafile::ENHMETAHEADER3& header) const {
        // The 88 bytes from offset 40 end at 128, exactly where EmfPlusHeaderSize begins.
        header.SetStringValue(true, mBacking->StringValue(40, 88));
    }
    // Overwrites the bytes SetWmfHeader also uses, so the later of the two calls wins.
    void SetEmfHeader(const Metafile::ENHMETAHEADER3& header) {
        mBacking->SetStringValue(40, header.StringValue(true));
    }
    // Copies a block of exactly the header's size over it; any other block is ignored.
    void Assign(const framework::MemoryBlock* block) {
        // The exact size match keeps the copy from reading past the end of a shorter block.
        if (block && block->Size() == kSize)
            std::memcpy(Address(), block->Data(), kSize);
    }

    GdiPlus::MetaFileType GetType() const { return Type(); }
    std::uint32_t GetMetafileSize() const { return Size(); }
    std::uint32_t GetVersion() const { return Version(); }
    std::uint32_t GetEmfPlusFlags() const { return EmfPlusFlags(); }
    float GetDpiX() const { return DpiX(); }
    float GetDpiY() const { return DpiY(); }
    void GetBounds(GdiPlusRect* rect) const {
        if (!rect)
            return;
        rect->SetX(X()), rect->SetY(Y()), rect->SetWidth(Width()), rect->SetHeight(Height());
    }
    virtual bool IsWmf() const { return Type() == 1 || Type() == 2; }
    virtual bool IsWmfPlaceable() const { return Type() == 2; }
    virtual bool IsEmf() const { return Type() == 3; }
    // Type 3 is plain EMF, 4 and 5 are EMF+. Type 5 therefore passes here, in IsEmfPlus and in
    // IsEmfPlusDual, but not in IsEmf or IsEmfPlusOnly.
    virtual bool IsEmfOrEmfPlus() const { return Type() >= 3; }
    virtual bool IsEmfPlus() const { return Type() >= 4; }
    virtual bool IsEmfPlusDual() const { return Type() == 5; }
    virtual bool IsEmfPlusOnly() const { return Type() == 4; }
    // Bit 0 of the flags counts only for EMF+ types: flags 1 with type 4 gives true, with type 3
    // false.
    virtual bool IsDisplay() const { return IsEmfPlus() && (EmfPlusFlags() & 1u); }
    // On false the caller's header is left untouched.
    bool GetWmfHeader(Metafile::METAHEADER& header) const {
        if (!IsWmf())
            return false;
        WmfHeader(header);
        return true;
    }
    bool GetEmfHeader(Metafile::ENHMETAHEADER3& header) const {
        if (!IsEmfOrEmfPlus())
            return false;
        EmfHeader(header);
        return true;
    }
    virtual ~GdiPlusMetafileHeader() = default;
};
