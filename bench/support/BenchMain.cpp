#include "support/BenchMain.h"

#include "data/NumericLocale.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

int runBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    NumericLocale::useC();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
