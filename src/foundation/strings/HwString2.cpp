#include "foundation/strings/HwString2.h"

#include "foundation/HwDictionary.h"
#include "framework/Text.h"

using framework::Variant;

namespace HwString2 {

QString HwStr(const Variant& value) {
    if (auto dictionary = value.ObjectAs<HwDictionary>())
        return dictionary->ToString();
    if (value.IsObject()) {
        // Pictures are told apart by class name, which the picture class reports.
        const bool isPicture = framework::TextEquals(value.ObjectValue()->ClassName(), u"Picture");
        return isPicture ? QStringLiteral("[Picture]") : QStringLiteral("[Object]");
    }
    if (value.GetType() == Variant::Type::Boolean)
        return QString::number(value.IntegerValue());
    if (value.IsNil())
        return QStringLiteral("Nil");
    return value.StringValue();
}

} // namespace HwString2
