// The main function of the benchmarks that paint or use windows: a Qt application on the
// offscreen platform (unless another one is asked for), then the benchmarks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

namespace morvex {

// AtEnd runs before the application goes, for benchmarks that keep windows between runs.
inline int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& AtEnd = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (AtEnd)
        AtEnd();
    return 0;
}

} // namespace morvex
