// The list editor's clicks timed from outside, as the user waits for them:
// the real program is started on a generated list, the mouse is pressed
// and released through XTest, and the screen is read back (XShmGetImage of
// the whole root window) each time the server reports drawing on it
// (DAMAGE). A click's time runs from the moment its release is sent to the
// report of the drawing that gave the picture the screen then keeps: the
// picture counts as final once nothing has changed for the settle time. Nothing inside the program is
// asked, so every step up to the pixels on the screen is counted: the
// event queue, the model, the layout, the paint and the flush.
//
//   bench_screen_click_times PROGRAM [--runs N] [--settle MS] [--entries N]
//
// Runs under an X server with a window manager (scripts/with-xvfb.sh
// --wm), in the locale of its environment; prints every time and each
// cell's median in milliseconds. With HH_CLICKS_TRACE set in the
// environment it also prints every change of the picture after a click:
// when, and the box that changed. Each run starts the program afresh, on a
// private configuration folder that names the list.
#include "LargeColorList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Point {
    int x = 0;
    int y = 0;
};

// Where the clicks go, in a window's client coordinates, as the controls
// are laid out at the default font on a 96 dpi screen.
namespace editor {
constexpr Point NameHeader{139, 124};
constexpr Point ColorHeader{370, 124};
constexpr Point Capitalize{638, 134};
constexpr Point Uppercase{638, 159};
constexpr Point Lowercase{638, 184};
constexpr Point RemoveSpaces{638, 209};
constexpr Point NamesToValues{638, 235};
constexpr Point SearchByName{516, 368};
constexpr Point SearchByColor{649, 368};
constexpr Point Search{638, 400};
constexpr Point EditTab{44, 593};
constexpr Point Ok{49, 632};
constexpr Point Undo{229, 632};
constexpr Point Apply{323, 632};
} // namespace editor
constexpr Point EditListButton{358, 350}; // in the main window

// The widest text cursor a box draws, in pixels.
constexpr int CaretWidth = 3;

class ScreenWatch {
public:
    explicit ScreenWatch(int settleMs) : settle_(std::chrono::milliseconds(settleMs))
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            throw std::runtime_error("no X display");
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
            throw std::runtime_error("the X server has no XTest");
        if (!XShmQueryExtension(display_))
            throw std::runtime_error("the X server has no MIT-SHM");
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            throw std::runtime_error("the X server has no DAMAGE");
        root_ = DefaultRootWindow(display_);
        // The screen is read when the server reports drawing on it, not
        // polled without a pause: a reader that kept the server and a core
        // busy would slow the program it times.
        damage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
        const int screen = DefaultScreen(display_);
        width_ = DisplayWidth(display_, screen);
        height_ = DisplayHeight(display_, screen);
        image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                                 nullptr, &shm_, width_, height_);
        shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height,
                            IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display_, &shm_);
        XSync(display_, False);
        // Gone with the last detach, whatever way the process ends.
        shmctl(shm_.shmid, IPC_RMID, nullptr);
        bytes_ = static_cast<size_t>(image_->bytes_per_line) * image_->height;
    }

    ~ScreenWatch()
    {
        XDamageDestroy(display_, damage_);
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
        XCloseDisplay(display_);
    }

    // The client window whose title passes accept, at its place on the
    // screen, once it is mapped.
    template <typename Accept>
    std::optional<Point> FindWindow(Accept accept) const
    {
        const Atom clientList = XInternAtom(display_, "_NET_CLIENT_LIST", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root_, clientList, 0, 1024, False, XA_WINDOW, &type, &format, &count,
                               &after, &data) != Success || !data)
            return std::nullopt;
        std::vector<Window> windows(reinterpret_cast<Window*>(data), reinterpret_cast<Window*>(data) + count);
        XFree(data);
        for (Window w : windows) {
            unsigned char* name = nullptr;
            unsigned long length = 0;
            if (XGetWindowProperty(display_, w, netName, 0, 1024, False, utf8, &type, &format, &length, &after,
                                   &name) != Success || !name)
                continue;
            const std::string title(reinterpret_cast<char*>(name), length);
            XFree(name);
            XWindowAttributes attributes;
            if (!accept(title) || !XGetWindowAttributes(display_, w, &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(display_, w, root_, 0, 0, &x, &y, &child);
            return Point{x, y};
        }
        return std::nullopt;
    }

    template <typename Accept>
    Point WaitForWindow(Accept accept, const char* what) const
    {
        const auto until = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < until) {
            if (auto at = FindWindow(accept))
                return *at;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error(std::string("no window: ") + what);
    }

    // Waits until the screen keeps its picture for the settle time.
    void Settle() { SettledAfter(Clock::now(), settle_); }

    // The pointer moved onto a control, which shows its hover look; the
    // press follows before the control's hint would show.
    void MoveTo(Point at)
    {
        XTestFakeMotionEvent(display_, -1, at.x, at.y, CurrentTime);
        XSync(display_, False);
        SettledAfter(Clock::now(), std::chrono::milliseconds(250));
    }

    // A left click at a point: the time from the release to the final
    // picture. The result of a timed click shows beyond the control that
    // was clicked, and until it has, the screen is not at rest: a click
    // whose work outlasts the settle time without drawing (a slow write to
    // the disk) is timed whole, not cut off at its button's release.
    double Click(Point at, bool timed = true)
    {
        MoveTo(at);
        if (trace_)
            std::fprintf(stderr, "click at %d,%d\n", at.x, at.y);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XSync(display_, False);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        const auto released = Clock::now();
        return Milliseconds(SettledAfter(released, settle_, timed ? std::optional<Point>(at) : std::nullopt) -
                            released);
    }

private:
    // Reads the screen until its picture holds for the settle time; the
    // time of the first read that showed that picture, or start when
    // nothing changed.
    Clock::time_point SettledAfter(Clock::time_point start, Clock::duration settle,
                                   std::optional<Point> clicked = std::nullopt)
    {
        XSync(display_, False);
        TakeDamage();
        Read();
        std::vector<char> last(image_->data, image_->data + bytes_);
        Clock::time_point changed = start;
        const auto limit = start + std::chrono::seconds(60);
        for (;;) {
            auto rest = changed + settle - Clock::now();
            if (rest <= Clock::duration::zero()) {
                if (!clicked)
                    return changed;
                rest = settle;
            }
            if (Clock::now() > limit)
                throw std::runtime_error("the screen did not settle within a minute");
            if (!WaitForDamage(rest))
                continue;
            const auto drawn = Clock::now();
            TakeDamage();
            Read();
            const Box box = Changes(last);
            if (!BeyondCaret(box))
                continue;
            std::memcpy(last.data(), image_->data, bytes_);
            changed = drawn;
            if (clicked && !OnControl(box, *clicked))
                clicked.reset();
            if (trace_)
                std::fprintf(stderr, "  %+8.1f ms: %dx%d+%d+%d\n", Milliseconds(drawn - start),
                             box.right - box.left + 1, box.bottom - box.top + 1, box.left, box.top);
        }
    }

    // Waits at most for the given time until the server reports drawing
    // on the screen.
    bool WaitForDamage(Clock::duration wait) const
    {
        if (XPending(display_) == 0) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
            if (poll(&connection, 1, static_cast<int>(ms)) <= 0)
                return false;
        }
        bool damaged = false;
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            damaged = damaged || event.type == damageEvent_ + XDamageNotify;
        }
        return damaged;
    }

    // The drawing reported so far is taken as seen, so that the next report
    // is of new drawing. The reports already queued are dropped first: one
    // dropped after the damage is cleared could be of drawing after it, and
    // the server reports only the first drawing into a cleared damage.
    void TakeDamage() const
    {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
        XDamageSubtract(display_, damage_, None, None);
        XFlush(display_);
    }

    struct Box {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool Empty() const { return right < left; }
    };

    // Where the picture read differs from last.
    Box Changes(const std::vector<char>& last) const
    {
        Box box{width_, height_, -1, -1};
        if (std::memcmp(last.data(), image_->data, bytes_) == 0)
            return box;
        const size_t pixel = static_cast<size_t>(image_->bits_per_pixel / 8);
        const auto differs = [&](size_t row, int x) {
            const size_t at = row + static_cast<size_t>(x) * pixel;
            return std::memcmp(last.data() + at, image_->data + at, pixel) != 0;
        };
        for (int y = 0; y < height_; ++y) {
            const size_t row = static_cast<size_t>(y) * image_->bytes_per_line;
            if (std::memcmp(last.data() + row, image_->data + row, static_cast<size_t>(width_) * pixel) == 0)
                continue;
            int left = 0, right = width_ - 1;
            while (!differs(row, left))
                ++left;
            while (!differs(row, right))
                --right;
            box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y};
        }
        return box;
    }

    // Whether a change lies on the control under a click, as a push
    // button's or a tool button's look after its release does.
    static bool OnControl(const Box& box, Point at)
    {
        return box.left >= at.x - 150 && box.right <= at.x + 150 && box.top >= at.y - 20 && box.bottom <= at.y + 20;
    }

    // A change no wider than a text cursor is its blink, and no change: the
    // screen would never settle while a box has the focus.
    static bool BeyondCaret(const Box& box) { return !box.Empty() && box.right - box.left >= CaretWidth; }

    void Read()
    {
        XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    Damage damage_ = 0;
    int damageEvent_ = 0;
    int width_ = 0;
    int height_ = 0;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
    size_t bytes_ = 0;
    Clock::duration settle_;
    // Every change of the picture, with the time and the place, on stderr.
    bool trace_ = std::getenv("HH_CLICKS_TRACE") != nullptr;
};

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

// The program on the list, in a folder of its own.
class Program {
public:
    Program(const std::string& executable, const std::filesystem::path& folder)
    {
        const std::filesystem::path config = folder / "config";
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config / "hueharvester");
        std::ofstream(config / "hueharvester" / "hueharvester.ini", std::ios::binary)
            << "[Color]\r\nkleurenlijst=" << (folder / "large.txt").string() << "\r\n";
        pid_ = fork();
        if (pid_ == 0) {
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            setenv("HOME", folder.c_str(), 1);
            execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    ~Program()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

bool IsMainWindow(const std::string& title)
{
    return title.rfind("HueHarvester", 0) == 0;
}

bool IsEditor(const std::string& title)
{
    return !IsMainWindow(title) && title.find("large.txt") != std::string::npos;
}

using Times = std::map<std::string, std::vector<double>>;

// One run: the program started, every click once, the program ended.
void Run(const std::string& executable, const std::filesystem::path& folder, const std::string& list,
         ScreenWatch& screen, Times& times)
{
    // Apply and OK of the run before wrote the names changed.
    std::ofstream(folder / "large.txt", std::ios::binary) << list;
    Program program(executable, folder);
    screen.WaitForWindow(IsMainWindow, "main window");
    // Where the window manager has put it, once it is at rest.
    screen.Settle();
    const Point main = screen.WaitForWindow(IsMainWindow, "main window");
    times["open editor, first"].push_back(screen.Click(main + EditListButton));
    const Point at = screen.WaitForWindow(IsEditor, "list editor");
    const auto undo = [&] {
        screen.Click(at + editor::EditTab, false);
        screen.Click(at + editor::Undo, false);
    };
    times["sort by name"].push_back(screen.Click(at + editor::NameHeader));
    undo();
    times["sort by colour"].push_back(screen.Click(at + editor::ColorHeader));
    undo();
    screen.Click(at + editor::SearchByName, false);
    times["duplicates by name"].push_back(screen.Click(at + editor::Search));
    undo();
    screen.Click(at + editor::SearchByColor, false);
    times["duplicates by colour"].push_back(screen.Click(at + editor::Search));
    undo();
    const struct {
        const char* cell;
        Point button;
    } actions[] = {
        {"Capitalize", editor::Capitalize},       {"UPPERCASE", editor::Uppercase},
        {"lowercase", editor::Lowercase},         {"remove spaces", editor::RemoveSpaces},
        {"names to colour values", editor::NamesToValues},
    };
    for (const auto& a : actions) {
        times[a.cell].push_back(screen.Click(at + a.button));
        undo();
    }
    screen.Click(at + editor::Uppercase, false);
    times["Apply"].push_back(screen.Click(at + editor::Apply));
    screen.Click(at + editor::Lowercase, false);
    times["OK"].push_back(screen.Click(at + editor::Ok));
    times["open editor, again"].push_back(screen.Click(main + EditListButton));
    screen.WaitForWindow(IsEditor, "list editor, again");
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [--runs N] [--settle MS] [--entries N]\n", argv[0]);
        return 2;
    }
    const std::string executable = argv[1];
    int runs = 10, settle = 1000, entries = 100000;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--runs")
            runs = value;
        else if (option == "--settle")
            settle = value;
        else if (option == "--entries")
            entries = value;
    }
    try {
        char pattern[] = "/tmp/hh-clicks-XXXXXX";
        const std::filesystem::path folder = mkdtemp(pattern);
        const std::string list = LargeColorListBytes(entries);
        ScreenWatch screen(settle);
        Times times;
        for (int run = 0; run < runs; ++run)
            Run(executable, folder, list, screen, times);
        std::filesystem::remove_all(folder);
        for (const auto& [cell, values] : times) {
            std::printf("%-24s median %7.1f ms:", cell.c_str(), Median(values));
            for (double v : values)
                std::printf(" %.1f", v);
            std::printf("\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
