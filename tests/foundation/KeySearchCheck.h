#pragma once

#include "framework/Text.h"

#include <QStringList>
#include <gtest/gtest.h>

// Checks that list (a keyed list that finds its keys through an index) answers for every key
// asked what a search of its keys from the start answers. after names the change just made.
template <typename List>
void ExpectFindsLikeASearch(const List& list, const QStringList& asked, const char* after) {
    QStringList keys;
    for (int i = 0; i < list.Count(); ++i)
        keys << list.KeyAt(i);
    for (const QString& key : asked)
        EXPECT_EQ(list.KeyPos(key), int(framework::TextArrayIndexOf(keys, key)))
            << after << ": " << qPrintable(key);
}
