#pragma once

#include "foundation/HwDictionary.h"

namespace HwDictionaryPlus {

// A new dictionary of the pairs up to, not including, the first pair with an empty key.
HwDictionaryPtr HwDic(const QString& key1, const framework::Variant& value1, const QString& key2 = {},
                      const framework::Variant& value2 = {}, const QString& key3 = {},
                      const framework::Variant& value3 = {}, const QString& key4 = {},
                      const framework::Variant& value4 = {}, const QString& key5 = {},
                      const framework::Variant& value5 = {}, const QString& key6 = {},
                      const framework::Variant& value6 = {});

} // namespace HwDictionaryPlus
