/*
 * Compares a structure that answers unions and first meetings over a row of rectangles with plain
 * loops over an ordinary vector. Both get the same edits, and after each step their size, total
 * union, sampled entries and search results must agree.
 */
#include "foundation/rect/HwRectUnions.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// An inverted extent that changes nothing when united with coordinates within a thousand million
// either way, and that meets no rectangle.
const HwRect kNothing(1000000000, 1000000000, -1000000000, -1000000000);

// What a walk of the row finds.
HwRect PlainUnion(const std::vector<HwRect>& row) {
    HwRect all = kNothing;
    for (const HwRect& r : row)
        all.Unite(r);
    return all;
}

std::size_t PlainFirstMeeting(const std::vector<HwRect>& row, std::size_t from, const HwRect& rect) {
    for (std::size_t i = from; i < row.size(); ++i)
        if (row[i].Meets(rect))
            return i;
    // The size of the row stands for "none", also when the search starts past the end.
    return row.size();
}

void ExpectSameRect(const HwRect& a, const HwRect& b, int step) {
    EXPECT_TRUE(a.IsSame(b)) << "step " << step << ": " << a.ToString().toStdString() << " against "
                             << b.ToString().toStdString();
}

} // namespace

TEST(HwRectUnions, AnswersAsAWalkOfTheRowOverRandomEdits) {
    // The fixed seed gives the same numbers on each run, so a failing step can be reached again.
    std::mt19937 random(49);
    // The cast comes before the subtraction because the random number is unsigned and would wrap
    // instead of going below zero.
    const auto coordinate = [&] { return std::int32_t(random() % 2000) - 1000; };
    const auto rect = [&] {
        const std::int32_t left = coordinate();
        const std::int32_t top = coordinate();
        // Sizes run from 0 to 299, so some rectangles have no area and must meet nothing.
        return HwRect(left, top, left + std::int32_t(random() % 300), top + std::int32_t(random() % 300));
    };
    std::vector<HwRect> row;
    HwRectUnions unions(kNothing);
    for (int step = 0; step < 4000; ++step) {
        switch (random() % 8) {
        case 0: // grows, the new ones nothing and then set
        case 1: {
            const std::size_t size = row.size() + random() % 40;
            row.resize(size, kNothing);
            unions.Resize(size);
            break;
        }
        case 2: { // shrinks
            // An empty row needs its own branch, as a remainder by zero is undefined.
            const std::size_t size = row.empty() ? 0 : random() % row.size();
            row.resize(size);
            unions.Resize(size);
            break;
        }
        case 3: // made again
            if (random() % 10 == 0) {
                row.resize(random() % 200);
                for (HwRect& r : row)
                    r = rect();
                // Assign rebuilds from the whole row and may change the size too; the function
                // turns each element into its rectangle.
                unions.Assign(row, [](const HwRect& r) { return r; });
            }
            break;
        default:
            if (!row.empty()) {
                const std::size_t i = random() % row.size();
                row[i] = rect();
                unions.Set(i, row[i]);
            }
        }
        ASSERT_EQ(unions.Size(), row.size()) << "step " << step;
        ExpectSameRect(unions.All(), PlainUnion(row), step);
        for (int probe = 0; probe < 4; ++probe) {
            // Starts run up to one past the size, to cover searches with nothing left to look at.
            const std::size_t from = random() % (row.size() + 2);
            const HwRect wanted = rect();
            EXPECT_EQ(unions.FirstMeeting(from, wanted), PlainFirstMeeting(row, from, wanted))
                << "step " << step << " from " << from;
        }
        for (std::size_t i = 0; i < row.size(); i += 7)
            ExpectSameRect(unions.At(i), row[i], step);
    }
}

TEST(HwRectUnions, AnEmptyRowUnitesToNothing) {
    HwRectUnions unions(kNothing);
    ExpectSameRect(unions.All(), kNothing, 0);
    EXPECT_EQ(unions.FirstMeeting(0, HwRect(-5, -5, 5, 5)), 0u);
    unions.Resize(3);
    unions.Set(1, HwRect(0, 0, 10, 10));
    // Shrinking to nothing must also drop the union of what was there.
    unions.Resize(0);
    ExpectSameRect(unions.All(), kNothing, 1);
}
