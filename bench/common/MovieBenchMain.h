#pragma once

// The body of a game benchmark's main: installs the packed movie at `moviePath` as the symbol
// library, runs the registered benchmarks with the command line, and clears the library.
// Returns 1 (with the reason on standard error) when the movie cannot be read. A `reporter`
// given replaces the console table.
namespace benchmark {
class BenchmarkReporter;
}
int runBenchmarksWithMovie(const char* program, const char* moviePath, int argc, char** argv,
                           benchmark::BenchmarkReporter* reporter = nullptr);
