#pragma once
#include <memory>

// What a game benchmark's main needs: the packed movie installed as the symbol library of a runtime
// context that main owns, so that whatever main makes after it (a screen kept between measures,
// with its runner and sounds) is gone before the context's mixer and library are.
namespace benchmark {
class BenchmarkReporter;
}
namespace rt {
class RuntimeContext;
}

class MovieBench {
public:
    // Reads the movie at `moviePath` and installs it in a context of its own; on failure the reason
    // goes to standard error under the `program` name and ready() is false.
    MovieBench(const char* program, const char* moviePath);
    ~MovieBench();
    MovieBench(const MovieBench&) = delete;
    MovieBench& operator=(const MovieBench&) = delete;

    bool ready() const { return context_ != nullptr; }
    // Runs the registered benchmarks with the command line; a `reporter` given replaces the console
    // table. Returns main's exit code.
    int run(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);

private:
    std::unique_ptr<rt::RuntimeContext> context_;
};

// The whole main of a benchmark that keeps nothing of its own between measures: 1 (with the reason
// on standard error) when the movie cannot be read.
int runBenchmarksWithMovie(const char* program, const char* moviePath, int argc, char** argv,
                           benchmark::BenchmarkReporter* reporter = nullptr);
