/*
 * Every comparison here passes Qt::CaseInsensitive, which folds case by Unicode and ignores the
 * user's locale. Equality and order follow the same rule, so texts that TextCompare ranks as equal
 * are also equal to TextEquals.
 */
#include "framework/Text.h"

namespace framework {

bool TextEquals(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int TextCompare(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive);
}

qsizetype TextIndexOf(QStringView haystack, QStringView needle, qsizetype from) {
    return haystack.indexOf(needle, from, Qt::CaseInsensitive);
}

bool TextContains(QStringView haystack, QStringView needle) {
    // An empty needle is found at index 0, so every haystack contains it.
    return TextIndexOf(haystack, needle) >= 0;
}

bool TextStartsWith(QStringView text, QStringView prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool TextEndsWith(QStringView text, QStringView suffix) {
    return text.endsWith(suffix, Qt::CaseInsensitive);
}

qsizetype TextArrayIndexOf(const QStringList& list, QStringView text) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (TextEquals(list[i], text))
            return i;
    return -1;
}

} // namespace framework
