/*
 * Tests and builds text, leaving the comparison to the framework and the pattern work to
 * HwString2.
 */
#include "foundation/strings/HwString.h"

#include "foundation/strings/HwString2.h"
#include "framework/Text.h"

#include <QList>

namespace HwString {

namespace {

// The control keys that editing handles itself: backspace, tab, return and the arrows.
const QList<char16_t>& BasicControls() {
    static const QList<char16_t> basicControls = {8, 9, 13, 28, 29, 30, 31};
    return basicControls;
}

} // namespace

// An empty part is answered here, without asking the framework.
bool HwContains(const QString& text, const QString& part) {
    return part.isEmpty() || framework::TextContains(text, part);
}

bool HwIsControl(const QString& key, bool exempt) {
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    if (code >= 32)
        return false;
    // With exempt set, code 13 is in the list and answers false, while 27 is not and answers true;
    // without it both answer true.
    return !exempt || !BasicControls().contains(code);
}

QString HwGetRepeatString(const QString& text, int count) {
    return count <= 0 ? QString() : text.repeated(count);
}

QString HwRegReplaceAll(const QString& text, const QString& pattern, const QString& replacement) {
    return HwString2::HwRegReplaceAll2(text, pattern, replacement, QString());
}

} // namespace HwString
