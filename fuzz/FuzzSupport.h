#pragma once

// What every fuzz target shares: a property check that stops the run with a
// message libFuzzer keeps beside the crash input, and a private folder for
// the targets that go through files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Prints what failed and traps, so libFuzzer records the input as a crash.
[[noreturn]] void PropertyFailed(const char* what, const char* file, int line);

// A folder that lives as long as the fuzz process, in TMPDIR, else on tmpfs
// when the machine has one, so the atomic saves (which flush to disk) stay
// cheap. A crash leaves it behind; scripts/fuzz.sh points TMPDIR into its
// own temporary folder, which it always removes.
const std::string& ScratchFolder();

// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzzsupport

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzzsupport::PropertyFailed(#condition, __FILE__, __LINE__);                         \
    } while (false)
