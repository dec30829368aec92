#pragma once

// The machinery of the kill-during-save tests: a child process saves over
// and over until it is killed with SIGKILL at a chosen moment, so that the
// test can look at what a save cut off anywhere leaves on disk.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Forks a child that runs saveForever (which never returns), lets it run for
// delay, then kills it with SIGKILL and reaps it. Meanwhile the parent calls
// look() as often as it can, at least minLooks times; a look that answers
// false kills the child at once. True when the child ended by the kill, as
// it must (a child that ended otherwise did not keep saving).
inline bool RunAndKill(const std::function<void()>& saveForever, std::chrono::microseconds delay,
                       const std::function<bool()>& look = {}, int minLooks = 0)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that crashed
        saveForever();
        ::_exit(3);
    }
    const auto until = std::chrono::steady_clock::now() + delay;
    for (int n = 0; (look && n < minLooks) || std::chrono::steady_clock::now() < until; ++n) {
        if (look && !look())
            break;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// As RunAndKill, for kills at moments that follow the saves whatever the
// machine's speed: the child calls saved() after each save it completes
// (through a pipe to the parent). The parent waits for saves of them, then
// for delay more, and kills. longestStep (when given) is set to the longest
// time seen between two of the child's reports (zero with fewer than two).
// False when the child did not end by the kill, or stalled for 20 s.
inline bool RunAndKillAfter(const std::function<void(const std::function<void()>& saved)>& saveForever, int saves,
                            std::chrono::microseconds delay, std::chrono::microseconds* longestStep = nullptr)
{
    int progress[2];
    if (::pipe(progress) != 0)
        return false;
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(progress[0]);
        const int fd = progress[1];
        saveForever([fd] {
            const char done = 1;
            if (::write(fd, &done, 1) != 1)
                ::_exit(4);
        });
        ::_exit(3);
    }
    ::close(progress[1]);
    bool stalled = false;
    auto last = started;
    std::chrono::microseconds longest{0};
    for (int seen = 0; seen < saves; ++seen) {
        pollfd wait{progress[0], POLLIN, 0};
        char done = 0;
        if (::poll(&wait, 1, 20000) != 1 || ::read(progress[0], &done, 1) != 1) {
            stalled = true;
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        if (seen > 0)
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(now - last));
        last = now;
    }
    if (!stalled)
        std::this_thread::sleep_until(last + delay);
    ::kill(child, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(child, &status, 0) == child;
    ::close(progress[0]);
    if (longestStep != nullptr)
        *longestStep = longest;
    return !stalled && reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The names in folder that look like the temporary file of a save:
// ".hh-" + more + ".tmp".
inline std::vector<std::string> TemporaryFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 8 && name.compare(0, 4, ".hh-") == 0 && name.compare(name.size() - 4, 4, ".tmp") == 0)
                names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}
