// The image-cache file: header, body and the PNG pictures in it, loaded within a budget.
#include "FuzzSupport.h"

#include "foundation/imagecache/HwImageCache.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const QString path = fuzzsupport::WriteFile(QStringLiteral("cache.xml"), fuzzsupport::Bytes(data, size));
    try {
        HwImageCache cache(4096, framework::FolderItem::FromNativePath(path));
        cache.SaveCache();
    } catch (const framework::RuntimeException&) {
    }
    return 0;
}
