// The time of the user's request that a desktop startup id carries.
#include "framework/WindowActivation.h"

#include <gtest/gtest.h>

TEST(WindowActivation, StartupIdTimeIsTheNumberAfterTheLastTimeMark) {
    const struct {
        const char* id;
        quint32 time;
    } cases[] = {
        {"openbox-1234-host-xterm-0_TIME8523710", 8523710},
        {"host;1700000000;1;1234_TIME4294967295", 4294967295u},
        {"a_TIME12_TIME34", 34},
        {"a_TIME99 and more", 99},
        {"no time at all", 0},
        {"ends with _TIME", 0},
        {"_TIME99999999999", 0}, // past what an X time holds
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framework::StartupIdTime(c.id), c.time) << c.id;
}
