// Per-move cost of the two screen pickers on a real X server. Run under
// Xvfb, for example:
//   scripts/with-xvfb.sh -- build/dev/bench/bench_picking
// Each iteration is one mouse move handled completely, including the paint
// and flush of the lens window or the hint that the move causes.
#include "colour/FormatHint.h"
#include "desktop/OverlayWindow.h"
#include "picking/Magnifier.h"
#include "picking/ScreenWin.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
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

// Handles events until the window is on the screen (mapped and exposed).
void WaitUntilExposed(const QWidget& widget)
{
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ProcessPending();
}

// From the press on the panel to the lens on the screen: the snapshot, the
// first move's paint and the showing of the lens window.
void BM_PressToLensShown(benchmark::State& state)
{
    Dragging drag;
    TMagnifier& lens = drag.lens;
    lens.SetSize(85);
    lens.SetZoomFactor(5);
    const QWidget& overlay = lens.DesktopCanvas().Overlay();
    for (auto _ : state) {
        lens.BeginMagnify(10, 10);
        lens.Magnify(12, 10);
        WaitUntilExposed(overlay);
        state.PauseTiming();
        lens.EndMagnify();
        // Until the lens window is off the screen again, so that the next
        // round waits for a new exposure.
        QElapsedTimer hiding;
        hiding.start();
        while ((overlay.isVisible() || (overlay.windowHandle() && overlay.windowHandle()->isExposed()))
               && hiding.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        ProcessPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressToLensShown)->Unit(benchmark::kMillisecond);

// From the click on "Click and Pick" to the picking form on the screen, as
// the button opens it: the form made, the snapshot taken, the form shown.
void BM_ClickToFormShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TScreenForm>();
        form->show();
        WaitUntilExposed(*form);
        state.PauseTiming();
        form.reset();
        ProcessPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickToFormShown)->Unit(benchmark::kMillisecond);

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
