#pragma once

// The start of a benchmark program: a Qt application (the database drivers
// need one) around the benchmarks the program registers. A program's main
// returns runBenchmarks(argc, argv).
int runBenchmarks(int argc, char** argv);
