// Starts a command and waits for its first top-level window to be mapped
// on the X display, then prints the time from the start of the command to
// that map in milliseconds and ends the command (SIGTERM).
//
//   await-map COMMAND [ARGS...]
//
// The map is seen as the X server reports it (SubstructureNotify on the
// root window), so nothing polls and the watcher costs the command no
// processor time while it starts. With a window manager the window that
// appears on the root is the manager's frame around the command's window;
// the command's window is found inside it by its _NET_WM_PID, which Qt and
// GTK set before they ask for the map.
//
// Built by scripts/time-startup.sh with: c++ -O2 await-map.cpp -lxcb
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

bool HasPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    bool match = false;
    if (reply && xcb_get_property_value_length(reply) == 4)
        match = *static_cast<uint32_t*>(xcb_get_property_value(reply)) == static_cast<uint32_t>(pid);
    std::free(reply);
    return match;
}

// The window or one of its descendants a few levels down (a frame holds
// the client window, sometimes inside a plate window of its own).
bool BelongsTo(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid, int depth)
{
    if (HasPid(c, w, pidAtom, pid))
        return true;
    if (depth == 0)
        return false;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    bool found = false;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = BelongsTo(c, children[i], pidAtom, pid, depth - 1);
    std::free(tree);
    return found;
}

void End(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: await-map COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("await-map: no X display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the mask is in force before the command starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fputs("await-map: cannot watch the root window\n", stderr);
        return 1;
    }
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The watcher's own output is the time alone.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror("await-map: exec");
        _exit(127);
    }
    const double deadline = start + 30000;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const double at = Now();
            bool mapped = false;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                mapped = map->event == root && !map->override_redirect && BelongsTo(c, map->window, pidAtom, pid, 3);
            }
            std::free(event);
            if (mapped) {
                std::printf("%.1f\n", at - start);
                End(pid);
                return 0;
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fputs("await-map: the command ended before its window was mapped\n", stderr);
            return 1;
        }
        poll(&fd, 1, 50);
    }
    std::fputs("await-map: no window within 30 s\n", stderr);
    End(pid);
    return 1;
}
