#include "MovieBenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "movie/MovieReader.h"
#include "runtime/AssetLibrary.h"
#include "runtime/RuntimeContext.h"

int runBenchmarksWithMovie(const char* program, const char* moviePath, int argc, char** argv,
                           benchmark::BenchmarkReporter* reporter) {
    std::string error;
    auto movie = rt::MovieReader::readFile(moviePath, &error);
    if (!movie) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    rt::RuntimeContext context;
    context.library().install(movie);
    benchmark::Initialize(&argc, argv);
    if (reporter) benchmark::RunSpecifiedBenchmarks(reporter);
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
