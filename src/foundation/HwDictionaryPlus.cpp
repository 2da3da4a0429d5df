/*
 * Flattens up to six key and value arguments into one list, key then value in turn, which is the
 * form the HwDictionary constructor takes apart again in pairs.
 */
#include "foundation/HwDictionaryPlus.h"

using framework::Variant;

namespace HwDictionaryPlus {

HwDictionaryPtr HwDic(const QString& key1, const Variant& value1, const QString& key2, const Variant& value2,
                      const QString& key3, const Variant& value3, const QString& key4, const Variant& value4,
                      const QString& key5, const Variant& value5, const QString& key6,
                      const Variant& value6) {
    const std::pair<const QString&, const Variant&> pairs[] = {
        {key1, value1}, {key2, value2}, {key3, value3}, {key4, value4}, {key5, value5}, {key6, value6}};
    std::vector<Variant> values;
    for (const auto& [key, value] : pairs) {
        // The first empty key ends the list, so keys "a", "", "c" give one entry.
        if (key.isEmpty())
            break;
        values.emplace_back(key);
        values.push_back(value);
    }
    return std::make_shared<HwDictionary>(values);
}

} // namespace HwDictionaryPlus
