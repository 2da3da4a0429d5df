// Works run on a few threads at once.
#include "sprites/HwAtOnce.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

// Every work runs once, also those of a call made from within a work (which runs on its own
// thread alone) and of calls after one whose work failed.
TEST(HwAtOnce, EveryWorkRunsOnceAndAFailureReachesTheCaller) {
    for (int round = 0; round < 3; ++round) {
        std::vector<std::atomic<int>> runs(1000);
        std::atomic<int> inner{0};
        HwForEachAtOnce(runs.size(), [&](std::size_t i) {
            ++runs[i];
            if (i % 100 == 0)
                HwForEachAtOnce(10, [&](std::size_t) { ++inner; });
        });
        for (std::size_t i = 0; i < runs.size(); ++i)
            ASSERT_EQ(runs[i].load(), 1) << i;
        EXPECT_EQ(inner.load(), 100);
        EXPECT_THROW(HwForEachAtOnce(64,
                                     [](std::size_t i) {
                                         if (i == 40)
                                             throw std::runtime_error("failed");
                                     }),
                     std::runtime_error);
    }
}
