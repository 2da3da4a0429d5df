// The INI reader: sections, keys, values and line ends.
#include "FuzzSupport.h"

#include "foundation/HwINIObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    const HwINIObject ini{framework::Variant(fuzzsupport::Text(data, size))};
    // Keys are read back under the section that listed them, with an empty default; the values are
    // dropped, as only getting through matters.
    for (const QString& section : ini.GetSections())
        for (const QString& key : ini.GetKeysInSection(section))
            ini.Read(section, key, framework::Variant()).StringValue();
    return 0;
}
