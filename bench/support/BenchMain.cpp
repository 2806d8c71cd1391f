/*
 * Runs a benchmark program from its arguments to its exit code. Both entry points create their
 * application object, start the program and hand over to the same run(), so the object outlives
 * the benchmarks and finish. The size helpers depend on the environment alone, because benchmark
 * files call them while initialising constants, before main has created an application.
 */
#include "support/BenchMain.h"

#include "app/ProgramStartWindows.h"
#include "data/ProgramStart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <vector>

namespace {

// The console's report, noting whether any benchmark reported an error.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Noted here because an error a benchmark reports itself throws nothing that run() could
        // catch.
        for (const Run& r : runs)
            if (r.error_occurred) failed = true;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

int run(int argc, char** argv, const std::function<void()>& finish)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; anything left ends the program before a
    // benchmark or finish runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    int result = 0;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        result = reporter.failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "A benchmark failed: %s\n", e.what());
        result = 1;
    }
    if (finish) finish();
    benchmark::Shutdown();
    return result;
}

} // namespace

int runBenchmarks(int argc, char** argv, const std::function<void()>& finish)
{
    QCoreApplication app(argc, argv);
    ProgramStart::start();
    return run(argc, argv, finish);
}

int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& finish)
{
    // Set before QApplication is constructed, which is when Qt picks its platform; a value already
    // set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramStart::startWindows();
    return run(argc, argv, finish);
}

namespace benchrun {

// Any non-empty value counts, even 0.
bool smoke() { return !qEnvironmentVariableIsEmpty("BRISCO_BENCH_SMOKE"); }

int sized(int full, int smokeSize) { return smoke() ? smokeSize : full; }

int iterations(int full) { return smoke() ? 1 : full; }

} // namespace benchrun
