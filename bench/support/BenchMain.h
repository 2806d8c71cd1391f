#pragma once

// The start of a benchmark program, and how big its runs are.
//
// A benchmark times its path on a generated company of its full size, as
// many iterations as it asks. With BRISCO_BENCH_SMOKE set (CTest runs every
// benchmark so, as the tests Bench.<program>) it runs once, on the smallest
// company that still takes every path it times: a check that it runs, not a
// timing. A program's main returns runBenchmarks(argc, argv), or
// runWindowBenchmarks where what it times needs windows.

#include <functional>

// A program of benchmarks on a QCoreApplication (the database drivers need
// one), started as the program starts. Returns 1 when a benchmark failed
// (an exception left it, or it reported an error), else 0. finish runs
// after the benchmarks, while the application object still stands (what
// they shared, such as a company, goes there).
int runBenchmarks(int argc, char** argv, const std::function<void()>& finish = {});
// The same on an offscreen QApplication, started as the program with its
// windows starts.
int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& finish = {});

namespace benchrun {

// Whether this is a smoke run.
bool smoke();
// A size of the generated company: full, or smoke in a smoke run.
int sized(int full, int smoke);
// The iterations a benchmark asks for: full, or 1 in a smoke run.
int iterations(int full);

} // namespace benchrun
