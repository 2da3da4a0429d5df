// The dictionary's XML form: loaded from an element, written back and loaded again.
#include "FuzzSupport.h"

#include "foundation/HwDictionary.h"
#include "foundation/HwXML.h"
#include "framework/Exceptions.h"
#include "framework/XmlDocument.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    framework::XmlDocumentPtr document;
    try {
        // Text that is no XML is an ordinary input here, so the exception ends this input and not
        // the run.
        document = framework::XmlDocument::Create(fuzzsupport::Text(data, size));
    } catch (const framework::XmlException&) {
        return 0;
    }
    // Child(0) below needs at least one child.
    if (document->ChildCount() == 0)
        return 0;
    const framework::XmlNodePtr element = document->Child(0);
    HwXML::HwCountFamily(document);
    auto dictionary = std::make_shared<HwDictionary>();
    try {
        dictionary->XmlLoad(element);
    } catch (const framework::XmlException&) {
        return 0; // nested too deep
    }
    // The text is dropped; the call only has to get through whatever was loaded.
    dictionary->ToString();
    // What was read must write back.
    const auto copy = framework::XmlDocument::Create();
    const auto written = copy->AppendChild(copy->CreateElement(QStringLiteral("Preferences")));
    dictionary->XmlSave(written);
    auto again = std::make_shared<HwDictionary>();
    // No try surrounds this second load: an exception from XML that XmlSave itself wrote leaves
    // the function and stops the run.
    again->XmlLoad(HwXML::HwNewXmlNode(copy->ToString()));
    return 0;
}
