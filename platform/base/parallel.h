#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zumiro {

/// How many threads a job of that many independent pieces is worth, the caller's among them.
inline unsigned threadsFor(std::size_t pieces, unsigned most)
{
    return unsigned(
        std::clamp<std::size_t>(std::min<std::size_t>(pieces, std::thread::hardware_concurrency()), 1, most));
}

/// Calls `work(i)` for each i below `count` on up to `threads` threads, the caller's among them, and
/// returns once every call has ended. After a call throws, no further one begins, and the first
/// exception is thrown again here.
template <class Work>
void inParallel(std::size_t count, unsigned threads, Work work)
{
    std::atomic<std::size_t> next = 0;
    std::mutex guard;
    std::exception_ptr failure;
    const auto run = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                const std::scoped_lock lock(guard);
                if (!failure)
                    failure = std::current_exception();
                next = count;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < std::min<std::size_t>(threads, count); ++helper)
            helpers.emplace_back(run);
        run();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zumiro
