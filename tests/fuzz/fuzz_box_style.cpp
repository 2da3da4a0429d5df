// The ".box" description: the slice part and the box's own keys, with the margins and
// joints a tessel asks of it.
#include "FuzzSupport.h"

#include "foundation/rect/HwRect.h"
#include "framework/FolderItem.h"
#include "resources/qnBoxStyle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const QString path = fuzzsupport::WriteFile(QStringLiteral("input.box"), fuzzsupport::Bytes(data, size));
    qnBoxStyle style(framework::FolderItem::FromNativePath(path)->URLPath());
    std::array<std::int32_t, 6> margins{};
    style.GetAllMargins(margins, 120, 40, false);
    margins = {};
    style.GetAllMargins(margins, 120, 40, true);
    // The box and inner box of a 120 x 40 tessel with a 10 pixel margin.
    std::array<std::int32_t, 3> joints{};
    style.GetLineYLR(joints, HwRect(-60, -20, 60, 20), HwRect(-50, -10, 50, 10));
    style.GetPicture(120, 40, 0);
    return 0;
}
