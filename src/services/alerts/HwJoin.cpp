/*
 * Builds one comma-separated text from a list of variants, yielding once for each value.
 */
#include "services/alerts/HwJoin.h"

#include "framework/Thread.h"

namespace HwJoin {

QString HwJoinValues(const std::vector<framework::Variant>& values) {
    QString text;
    for (const framework::Variant& value : values) {
        framework::LoopYield();
        if (value.IsNil())
            text += QStringLiteral("Nil");
        else if (value.IsObject())
            text += QStringLiteral("[Object]");
        else
            text += value.StringValue();
        text += QStringLiteral(", ");
    }
    // Cuts the separator left after the last value; for an empty list the text stays empty.
    text.chop(2);
    return text;
}

} // namespace HwJoin
