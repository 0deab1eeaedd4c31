// The cost of reading game A's packed movie (the player's start) and of writing it again.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "movie/MovieReader.h"
#include "movie/MovieWriter.h"

namespace {

// The file is read on the first call and its bytes are kept for both measures. A file that cannot
// be opened gives an empty vector.
const std::vector<std::uint8_t>& gameMovie() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(GAME_MOVIE, std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }();
    return bytes;
}

void readGameMovie(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::MovieReader::read(gameMovie()));
    // Iterations times file size lets the report show bytes per second.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(gameMovie().size()));
}
BENCHMARK(readGameMovie)->Unit(benchmark::kMillisecond);

void writeGameMovie(benchmark::State& state) {
    // Parsed ahead of the loop, so that only the writing is timed.
    std::shared_ptr<rt::Movie> movie = rt::MovieReader::read(gameMovie());
    for (auto _ : state) benchmark::DoNotOptimize(rt::MovieWriter::write(*movie));
}
BENCHMARK(writeGameMovie)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
