// The ".slice" description over a small picture: cut lines, margins, resolution and colour
// shift, then pictures made from it at screen and print scale.
#include "FuzzSupport.h"

#include "framework/FolderItem.h"
#include "sprites/HwSlicePicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const QString path =
        fuzzsupport::WriteFile(QStringLiteral("input.slice"), fuzzsupport::Bytes(data, size));
    HwSlicePicture slice(framework::FolderItem::FromNativePath(path)->URLPath(), nullptr);
    std::vector<std::int32_t> margins(4, 0);
    slice.GetMargins(margins, 120, 40);
    for (const double scale : {0.0, 2.0}) {
        slice.GetPicture(120, 40, scale);
        slice.GetPicture(3, 3, scale);
    }
    return 0;
}
