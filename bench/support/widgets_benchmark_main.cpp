// The entry point of the benchmarks that build widgets: the screens' application object,
// offscreen, around the benchmark run.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "ui/common/screen_application.h"

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plexar::ScreenApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
