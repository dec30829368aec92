/*
 * Implements the shared fuzz helpers: a failed property prints its file, line and condition to
 * stderr and traps, and ScratchFolder creates one private temporary folder on first call, removed
 * when the process exits normally.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fuzzsupport {

namespace {

struct Scratch {
    std::string path;
    Scratch()
    {
        std::error_code error;
        const char* tmp = std::getenv("TMPDIR");
        // TMPDIR wins when set and non-empty, else /dev/shm if it is a directory, else /tmp; the
        // error code keeps is_directory from throwing.
        const std::string base = (tmp && *tmp)                                     ? tmp
                                 : std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm"
                                                                                    : "/tmp";
        std::string pattern = base + "/hh-fuzz-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so pattern then holds the created folder's path.
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~Scratch()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

} // namespace

void PropertyFailed(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    // Flushed first, so the message is out before the trap ends the process.
    std::fflush(stderr);
    __builtin_trap();
}

const std::string& ScratchFolder()
{
    static const Scratch scratch;
    return scratch.path;
}

} // namespace fuzzsupport
