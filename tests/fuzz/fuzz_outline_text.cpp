// The outline text reader, in the tab-indented and the dot-marked form (first byte).
#include "FuzzSupport.h"
#include "ModelSupport.h"

#include "framework/Exceptions.h"
#include "model/qnNode.h"

namespace {

const QString kTabPattern =
    QStringLiteral("^(\\t*)(?:-\\s|(?=\\S))(.+?)(?:\\n|\\Z)(.*?)(?=(^(\\t*)\\S|\\Z))");
const QString kDotPattern = QStringLiteral("(\\.+)(.*?)(?:\\n|\\Z)(.*?)(?=(^\\.|\\Z))");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 1)
        return 0;
    QString text = fuzzsupport::Text(data + 1, size - 1);
    const qnNodePtr root = fuzzsupport::Canvas().RootNode();
    try {
        root->TextAdd(text, data[0] % 2 ? kDotPattern : kTabPattern, nullptr, -2);
    } catch (const framework::RuntimeException&) {
    }
    root->Update(0);
    root->ToString(nullptr, 0);
    fuzzsupport::ClearCanvas();
    return 0;
}
