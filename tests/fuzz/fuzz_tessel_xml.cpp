// The tessel XML reader in each reading mode, followed by the layout and drawing that a read
// map gets, and written back. The first byte picks the mode (-1, 0, 1 or 2).
#include "FuzzSupport.h"
#include "ModelSupport.h"

#include "foundation/HwXML.h"
#include "framework/Exceptions.h"
#include "framework/XmlDocument.h"
#include "model/qnNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 1)
        return 0;
    const int mode = int(data[0] % 4) - 1;
    framework::XmlNodePtr element;
    try {
        element = HwXML::HwNewXmlNode(fuzzsupport::Text(data + 1, size - 1));
    } catch (const framework::XmlException&) {
        return 0;
    }
    qnMainCanvas& canvas = fuzzsupport::Canvas();
    const qnNodePtr root = canvas.RootNode();
    canvas.SetLoadingFile(mode == 0);
    try {
        if (element->Name() == QStringLiteral("outline")) {
            root->XmlAdd(element, mode);
        } else {
            for (auto child = element->FirstChild(); child; child = child->NextSibling())
                if (child->Type() == framework::XmlNodeType::Element)
                    root->XmlAdd(child, mode);
        }
    } catch (const framework::XmlException&) {
    }
    canvas.SetLoadingFile(false);
    root->Update(0);
    for (const auto& top : root->Children())
        top->XmlGet(nullptr);
    root->ToString(nullptr, 0);
    fuzzsupport::ClearCanvas();
    return 0;
}
