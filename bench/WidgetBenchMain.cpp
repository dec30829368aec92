// Entry of the benchmarks that need a QApplication: they run on the X
// display when there is one, else on the offscreen platform.
#include "base/FreedMemory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // As the program does, so that the memory figures are the program's.
    platform::ReturnFreedBlocksEarly();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
