// The outline text reader, in the tab-indented and the dot-marked form (first byte), and the
// same text as a paste reads it.
#include "FuzzSupport.h"
#include "ModelSupport.h"

#include "framework/Exceptions.h"
#include "model/qnNode.h"
#include "model/qnPastedText.h"

namespace {

const QString kTabPattern =
    QStringLiteral("^(\\t*)(?:-\\s|(?=\\S))(.+?)(?:\\n|\\Z)(.*?)(?=(^(\\t*)\\S|\\Z))");
const QString kDotPattern = QStringLiteral("(\\.+)(.*?)(?:\\n|\\Z)(.*?)(?=(^\\.|\\Z))");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 1)
        return 0;
    const QString input = fuzzsupport::Text(data + 1, size - 1);
    const qnNodePtr root = fuzzsupport::Canvas().RootNode();
    try {
        QString text = input;
        root->TextAdd(text, data[0] % 2 ? kDotPattern : kTabPattern, nullptr, -2);
    } catch (const framework::RuntimeException&) {
    }
    try {
        if (std::optional<QString> pasted = qnPastedText::OutlineOf(input))
            root->TextAdd(*pasted, qnPastedText::PatternOf(*pasted), nullptr, -2);
    } catch (const framework::RuntimeException&) {
    }
    root->Update(0);
    root->ToString(nullptr, 0);
    fuzzsupport::ClearCanvas();
    return 0;
}
