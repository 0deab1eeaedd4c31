/*
 * Reads a packed movie into a runtime context, then hands the command line to Google Benchmark. A
 * failed read leaves context_ null, and run() then returns 1 before the benchmark library is
 * started.
 */
#include "MovieBenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "movie/MovieReader.h"
#include "runtime/AssetLibrary.h"
#include "runtime/RuntimeContext.h"

MovieBench::MovieBench(const char* program, const char* moviePath) {
    std::string error;
    auto movie = rt::MovieReader::readFile(moviePath, &error);
    if (!movie) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return;
    }
    // Made only once the read has succeeded, so a non-null context_ means that install() was
    // reached.
    context_ = std::make_unique<rt::RuntimeContext>();
    context_->library().install(movie);
}

MovieBench::~MovieBench() = default;

int MovieBench::run(int argc, char** argv, benchmark::BenchmarkReporter* reporter) {
    if (!ready()) return 1;
    // Must precede the run: flags such as a filter take effect here.
    benchmark::Initialize(&argc, argv);
    if (reporter) benchmark::RunSpecifiedBenchmarks(reporter);
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int runBenchmarksWithMovie(const char* program, const char* moviePath, int argc, char** argv,
                           benchmark::BenchmarkReporter* reporter) {
    MovieBench bench(program, moviePath);
    return bench.run(argc, argv, reporter);
}
