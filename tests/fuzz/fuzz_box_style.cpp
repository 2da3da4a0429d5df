// The ".box" description: the slice part and the box's own keys, with the margins and
// joints a tessel asks of it.
#include "FuzzSupport.h"
#include "ModelSupport.h"

#include "controlbox/qnBoxStyle.h"
#include "framework/FolderItem.h"
#include "model/qnNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const QString path = fuzzsupport::WriteFile(QStringLiteral("input.box"), fuzzsupport::Bytes(data, size));
    qnBoxStyle style(framework::FolderItem::FromNativePath(path)->URLPath());
    std::array<std::int32_t, 6> margins{};
    style.GetAllMargins(margins, 120, 40, false);
    margins = {};
    style.GetAllMargins(margins, 120, 40, true);
    const qnNodePtr tessel = qnNode::New();
    tessel->boxWd = 120;
    tessel->boxHt = 40;
    fuzzsupport::Canvas().rootNode->NodeAdd(tessel, nullptr);
    fuzzsupport::Canvas().rootNode->Update(0);
    std::array<std::int32_t, 3> joints{};
    style.GetLineYLR(joints, *tessel);
    style.GetPicture(120, 40, 0);
    fuzzsupport::ClearCanvas();
    return 0;
}
