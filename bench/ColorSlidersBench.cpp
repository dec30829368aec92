// What a drag costs the colour sliders: every step of the hue slider gives
// the saturation and value sliders a new hue, so their ramps are rebuilt and
// repainted; the byte sliders only move their marker over the cached ramp.
#include "widgets/ColorSliders.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr QSize SliderSize(260, 22);

template <typename Slider>
void Paint(Slider& slider, QImage& target)
{
    slider.render(&target);
    benchmark::DoNotOptimize(target.constBits());
}

void BM_NewHueRebuildsAndPaintsTheSaturationRamp(benchmark::State& state)
{
    TSColorPicker sat;
    sat.resize(SliderSize);
    sat.SetSaturation(200);
    QImage target(SliderSize, QImage::Format_ARGB32_Premultiplied);
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 1) % 360;
        sat.SetHue(hue);
        Paint(sat, target);
    }
}
BENCHMARK(BM_NewHueRebuildsAndPaintsTheSaturationRamp);

void BM_MarkerMovePaintsOverTheCachedRamp(benchmark::State& state)
{
    TRColorPicker red;
    red.resize(SliderSize);
    QImage target(SliderSize, QImage::Format_ARGB32_Premultiplied);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        red.SetRed(value);
        Paint(red, target);
    }
}
BENCHMARK(BM_MarkerMovePaintsOverTheCachedRamp);

void BM_SetValueWithHintAndHandler(benchmark::State& state)
{
    TLVColorPicker val;
    int calls = 0;
    QObject::connect(&val, &ColorSlider::changed, [&] { ++calls; });
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        val.SetValue(value);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SetValueWithHintAndHandler);

} // namespace
