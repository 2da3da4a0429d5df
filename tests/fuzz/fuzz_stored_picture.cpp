// The picture element's stored picture: a tessel whose "image" attribute holds the bytes of
// a JPEG (Base64), shown at the size the first two bytes give, drawn and written back.
#include "FuzzSupport.h"
#include "ModelSupport.h"

#include "framework/XmlDocument.h"
#include "model/qnNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 2)
        return 0;
    // Mostly the small sizes of the menu (large ones only slow the run down), sometimes the
    // extremes a file can hold.
    static const char* const extremes[] = {"2147483647", "-2147483648", "1e308", "12000", "-1", "0x10"};
    const int pick = data[0] | (data[1] << 8);
    const QString sizeType =
        pick >= 0xFF00 ? QString::fromLatin1(extremes[pick % 6]) : QString::number(pick % 160);
    const auto document = framework::XmlDocument::Create();
    const auto element = document->AppendChild(document->CreateElement(QStringLiteral("outline")));
    element->SetAttribute(QStringLiteral("text"), QStringLiteral("picture"));
    element->SetAttribute(QStringLiteral("image"),
                          QString::fromLatin1(fuzzsupport::Bytes(data + 2, size - 2).toBase64()));
    element->SetAttribute(QStringLiteral("image.sizeType"), sizeType);
    const qnNodePtr root = fuzzsupport::Canvas().RootNode();
    const qnNodePtr tessel = root->XmlAdd(element, 0);
    root->Update(0);
    tessel->SetPrintImage(2);
    tessel->XmlGet(nullptr);
    fuzzsupport::ClearCanvas();
    return 0;
}
