// A large list's memory goes back to the system once the list is gone,
// also the lines cut on several threads, round after round.
#include "base/FreedMemory.h"
#include "base/TextCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

double ResidentMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

bool AllocatorReplaced()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

TEST(FreedMemory, TheLinesOfALargeListGoBackEveryRound)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only glibc's allocator is tuned";
#endif
    if (AllocatorReplaced())
        GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine";
    platform::ReturnFreedBlocksEarly();
    // 26 MB in a million lines of 26 bytes: each line a block of its own,
    // cut on as many threads as there are cores.
    std::string text;
    for (int i = 0; i < 1000000; ++i)
        text += "Colour 0000000,12 34 56\r\n";
    platform::ReturnFreedMemory();
    const double before = ResidentMB();
    for (int round = 0; round < 3; ++round) {
        {
            const std::vector<std::string> lines = platform::splitLines(text);
            ASSERT_EQ(lines.size(), 1000000u);
            // The lines and their table: some 70 MB.
            EXPECT_GT(ResidentMB(), before + 50) << round;
        }
        platform::ReturnFreedMemory();
        EXPECT_LT(ResidentMB(), before + 5) << "round " << round;
    }
}

} // namespace
