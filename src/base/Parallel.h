#pragma once

// Work on a long list in parts, each on a thread of its own: the parts are
// ranges of items that follow each other, so that joining their results in
// order gives what one pass over the list gives.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

// How many parts a list of count items is worth: one for a short list,
// which is done on the calling thread; at most one per core, and eight.
inline std::size_t PartsFor(std::size_t count, std::size_t perPart = 16384)
{
    constexpr std::size_t mostParts = 8;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(count / perPart, 1, std::min(cores, mostParts));
}

// Runs work(part, begin, end) on parts ranges of count items that follow
// each other, each on a thread of its own; the first on the calling one.
// What a part throws (a list too long for memory) is thrown again here once
// every part has ended.
template <typename Work>
void InParts(std::size_t count, std::size_t parts, const Work& work)
{
    std::vector<std::exception_ptr> thrown(parts);
    {
        // Joined as they go out of scope, also when the calling thread's
        // part throws.
        std::vector<std::jthread> threads;
        for (std::size_t p = 1; p < parts; ++p)
            threads.emplace_back([&work, &thrown, count, parts, p] {
                try {
                    work(p, count * p / parts, count * (p + 1) / parts);
                } catch (...) {
                    thrown[p] = std::current_exception();
                }
            });
        work(0, 0, count / parts);
    }
    for (const std::exception_ptr& e : thrown) {
        if (e)
            std::rethrow_exception(e);
    }
}
