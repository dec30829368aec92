#pragma once

// Counts the saves that replace one file. Every save is atomic: its bytes
// go to a temporary file that is then renamed over the name, which the
// kernel reports as one "moved to" event in the folder (inotify). A test
// that shows how many times a step wrote a file needs no hook in the code.
// The "moved from" events of the temporary names are watched too: the
// kernel merges identical events that follow each other unread, and they
// keep two saves' "moved to" events apart.

#include <cstring>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

class SaveCounter {
public:
    explicit SaveCounter(const std::string& file)
        : name_(file.substr(file.rfind('/') + 1))
        , fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const std::string folder = file.substr(0, file.rfind('/'));
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~SaveCounter()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;

    bool watching() const { return fd_ >= 0; }

    // The saves of the file since the counter was made.
    int saves()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return saves_;
            for (ssize_t at = 0; at < got;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                const char* name = buffer + at + sizeof(inotify_event);
                if ((event.mask & IN_MOVED_TO) && event.len > 0 && name_ == name)
                    ++saves_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
    }

private:
    std::string name_;
    int fd_;
    int saves_ = 0;
};
