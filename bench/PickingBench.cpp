// Per-move cost of the two screen pickers on a real X server, and the time
// from the press or click to the lens or picking form shown. Run under
// Xvfb, for example:
//   scripts/with-xvfb.sh -- build/dev/bench/bench_picking
// or on Xwayland in a Wayland session, where the screen comes from the
// screenshot portal:
//   scripts/with-sway.sh -- env QT_QPA_PLATFORM=xcb build/dev/bench/bench_picking
// Each move iteration is one mouse move handled completely, including the
// paint and flush of the lens window or the hint that the move causes.
#include "colour/FormatHint.h"
#include "desktop/OverlayWindow.h"
#include "picking/Magnifier.h"
#include "picking/ScreenWin.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Handles what the move left queued (the paint of the lens or hint) and
// waits until the X server has carried out every request, so that the
// server's share of the work is counted too.
void ProcessPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
}

// A lens on a shown "Click and Drag" panel.
struct Dragging {
    QWidget panel{nullptr, Qt::Window | Qt::FramelessWindowHint};
    TMagnifier lens;
    Dragging()
    {
        panel.setAccessibleName(QStringLiteral("Click and Drag"));
        panel.setGeometry(300, 300, 80, 40);
        panel.show();
        ProcessPending();
        lens.SetPanel(&panel);
    }
};

void BM_Magnify(benchmark::State& state)
{
    Dragging drag;
    TMagnifier& lens = drag.lens;
    lens.SetSize(static_cast<int>(state.range(0)));
    lens.SetZoomFactor(static_cast<int>(state.range(1)));
    TColor last = 0;
    QObject::connect(&lens, &TMagnifier::shown, [&last](int, int, TColor c) { last = c; });
    lens.BeginMagnify(10, 10);
    int step = 0;
    for (auto _ : state) {
        // A drag to and fro across 40 pixels, one pixel per move.
        const int x = 10 + (step < 40 ? step : 80 - step);
        step = (step + 1) % 80;
        lens.Magnify(x - 200, 10 - 150);
        ProcessPending();
        benchmark::DoNotOptimize(last);
    }
    lens.EndMagnify();
    ProcessPending();
}
BENCHMARK(BM_Magnify)->Args({150, 9})->Args({85, 5})->Unit(benchmark::kMicrosecond);

void BM_BeginMagnify(benchmark::State& state)
{
    Dragging drag;
    TMagnifier& lens = drag.lens;
    lens.SetSize(85);
    for (auto _ : state) {
        lens.BeginMagnify(10, 10);
        lens.EndMagnify();
    }
}
BENCHMARK(BM_BeginMagnify)->Unit(benchmark::kMillisecond);

// One snapshot of the primary screen, as each picker takes at its start:
// a grab on X, the portal's picture (asked, written, read and removed) on
// Xwayland.
void BM_DesktopSnapshot(benchmark::State& state)
{
    platform::ScreenGrabber grabber;
    for (auto _ : state) {
        if (!grabber.hold(QGuiApplication::primaryScreen()))
            state.SkipWithError(qPrintable(grabber.failure()));
        grabber.release();
    }
}
BENCHMARK(BM_DesktopSnapshot)->Unit(benchmark::kMillisecond);

// Handles events until the window's exposure is as asked, for a second at
// most: whether it came.
bool WaitForExposure(const QWidget& widget, bool exposed)
{
    QElapsedTimer clock;
    clock.start();
    const auto isExposed = [&] { return widget.windowHandle() && widget.windowHandle()->isExposed(); };
    while (isExposed() != exposed && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ProcessPending();
    return isExposed() == exposed;
}

// The press on the panel to the lens on the screen: the desktop's snapshot
// (a grab on X, the portal's picture on Xwayland), the first move, the lens
// window's paint and its showing, until the server has it exposed.
void BM_PressToLensShown(benchmark::State& state)
{
    Dragging drag;
    TMagnifier& lens = drag.lens;
    lens.SetSize(150);
    lens.SetZoomFactor(9);
    const QWidget& overlay = lens.DesktopCanvas().Overlay();
    for (auto _ : state) {
        lens.BeginMagnify(10, 10);
        lens.Magnify(11, 10);
        const bool shown = WaitForExposure(overlay, true);
        state.PauseTiming();
        if (!lens.Active() || !shown) {
            state.SkipWithError("the lens did not start");
            break;
        }
        lens.EndMagnify();
        // Off the screen again, so that the next round waits for a new
        // exposure.
        WaitForExposure(overlay, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressToLensShown)->Unit(benchmark::kMillisecond);

// The "Click and Pick" click to the picking form exposed on the screen,
// with the desktop it shows painted.
void BM_ClickToPickFormShown(benchmark::State& state)
{
    for (auto _ : state) {
        TScreenForm form;
        QElapsedTimer clock;
        qint64 shownAfter = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (form.windowHandle() && form.windowHandle()->isExposed()) {
                QGuiApplication::sync();
                shownAfter = clock.nsecsElapsed();
                form.close();
            }
        });
        // Every millisecond, not on every pass of the event loop: a busy
        // poll would take the processor from the servers being measured.
        poll.start(1);
        clock.start();
        form.ShowModal();
        if (shownAfter < 0) {
            state.SkipWithError("the picking form was not shown");
            break;
        }
        state.SetIterationTime(static_cast<double>(shownAfter) / 1e9);
        ProcessPending();
    }
}
BENCHMARK(BM_ClickToPickFormShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScreenFormMove(benchmark::State& state)
{
    TScreenForm form;
    form.SetShowHint(state.range(0) != 0);
    form.SetHintFormat(QString::fromLatin1(MainScreenHintFormat));
    TColor last = 0;
    QObject::connect(&form, &TScreenForm::selColorChanged, [&] { last = form.SelectedColor(); });
    form.show();
    ProcessPending();
    int step = 0;
    for (auto _ : state) {
        const QPointF local(200 + (step < 40 ? step : 80 - step), 200);
        step = (step + 1) % 80;
        QMouseEvent move(QEvent::MouseMove, local, form.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &move);
        ProcessPending();
        benchmark::DoNotOptimize(last);
    }
    form.close();
    ProcessPending();
}
BENCHMARK(BM_ScreenFormMove)->Arg(0)->Arg(1)->ArgName("hint")->Unit(benchmark::kMicrosecond);

void BM_ColorOfPixel(benchmark::State& state)
{
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColorOfPixel(100 + x, 100));
        x = (x + 1) % 50;
    }
}
BENCHMARK(BM_ColorOfPixel)->Unit(benchmark::kMicrosecond);

} // namespace
