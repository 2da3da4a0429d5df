// The XML file reader with its clean-up steps: declared encodings, line-end references,
// control characters, then the parse.
#include "FuzzSupport.h"

#include "foundation/files/HwXmlFileReader.h"
#include "framework/Exceptions.h"
#include "framework/FolderItem.h"
#include "framework/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const QString path = fuzzsupport::WriteFile(QStringLiteral("input.xml"), fuzzsupport::Bytes(data, size));
    const auto document = framework::XmlDocument::Create();
    try {
        HwXML::HwLoadXmlAsUTF8(document, framework::FolderItem::FromNativePath(path));
        document->ToString();
    } catch (const framework::RuntimeException&) {
    }
    return 0;
}
