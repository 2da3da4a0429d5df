// The order of children's address parts, which the listeners of a crowded group follow.
#include "sprites/HwListenerOrder.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

// Past 10,000 children the parts no longer sort as their numbers: the order is that of the texts
// ("10000/" before "9999/"), as comparing the texts themselves gives it.
TEST(HwListenerOrder, ChildrenPastTenThousandTakeTheOrderOfTheirAddressTexts) {
    EXPECT_TRUE(HwChildAddressOrder(10000).empty());
    for (const std::size_t count : {std::size_t(10001), std::size_t(12345), std::size_t(100001)}) {
        SCOPED_TRACE(count);
        std::vector<std::size_t> expected(count);
        std::iota(expected.begin(), expected.end(), std::size_t(0));
        std::stable_sort(expected.begin(), expected.end(), [](std::size_t a, std::size_t b) {
            return QString::compare(QStringLiteral("%1/").arg(a, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("%1/").arg(b, 4, 10, QLatin1Char('0'))) < 0;
        });
        const std::vector<std::size_t> order = HwChildAddressOrder(count);
        EXPECT_EQ(order, expected);
        EXPECT_EQ(order[1000], 1000u);
        EXPECT_EQ(order[1001], 10000u) << "\"10000/\" comes between \"1000/\" and \"1001/\"";
    }
}
