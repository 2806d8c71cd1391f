#include "support/BenchMain.h"

#include "data/ProgramStart.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

int runBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ProgramStart::start();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
