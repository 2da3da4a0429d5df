/*
 * Feeds fixed text to the parsers, so those figures do not depend on the machine, then asks the
 * running system once for a real one. Figures in kB come back as bytes, and text without a usable
 * figure gives nullopt rather than 0.
 */
#include "services/syscalls/HwAvailableMemory.h"

#include <gtest/gtest.h>

using Amount = std::optional<std::int64_t>;

TEST(HwAvailableMemory, ReadsTheFiguresTheSystemGives) {
    const QByteArray meminfo = "MemTotal:       16384000 kB\nMemFree:          200000 kB\n"
                               "MemAvailable:    1048576 kB\nBuffers:           1000 kB\n";
    // 1048576 kB times 1024 is 1073741824 bytes; the MemFree line above it must not be taken
    // instead.
    EXPECT_EQ(HwAvailableMemory::FromMeminfo(meminfo), Amount(1024LL * 1024 * 1024));
    EXPECT_EQ(HwAvailableMemory::FromMeminfo("MemTotal: 100 kB\n"), std::nullopt) << "an old kernel";

    const QByteArray status =
        "Name:\tquorlane\nVmPeak:\t  900000 kB\nVmSize:\t  812000 kB\nVmData:\t  300 kB\n";
    EXPECT_EQ(HwAvailableMemory::FromStatus(status, "VmSize"), Amount(812000LL * 1024));
    EXPECT_EQ(HwAvailableMemory::FromStatus(status, "VmData"), Amount(300LL * 1024));
    EXPECT_EQ(HwAvailableMemory::FromStatus(status, "VmSwap"), std::nullopt);

    struct Group {
        const char* limit;
        const char* usage;
        Amount room;
    };
    // The room is limit minus usage: 1073741824 - 73741824 = 1000000000. For 1000 - 4000 the
    // result stops at 0 instead of going to -3000, and "max" means no figure at all.
    for (const Group& g : std::vector<Group>{{"1073741824\n", "73741824\n", 1000000000},
                                             {"max\n", "5000\n", std::nullopt},
                                             {"1000\n", "4000\n", 0}, // over its limit already
                                             {"", "", std::nullopt}}) {
        SCOPED_TRACE(g.limit);
        EXPECT_EQ(HwAvailableMemory::FromGroupLimit(g.limit, g.usage), g.room);
    }
}

TEST(HwAvailableMemory, TheSystemTellsSomeRoomOnLinux) {
    const Amount room = HwAvailableMemory::Bytes();
    ASSERT_TRUE(room.has_value());
    EXPECT_GT(*room, 0);
}
