// fuzz_seeds <folder> [--truncations]
// Writes the movie reader fuzzer's seed corpus into the folder (fuzz/corpus in the repository),
// or with --truncations the movies whose tags are cut at every length (for long runs).
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzSeeds.h"

int main(int argc, char** argv) {
    const bool truncations = argc == 3 && std::string(argv[2]) == "--truncations";
    if (argc != 2 && !truncations) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder> [--truncations]\n");
        return 2;
    }
    for (const auto& [name, bytes] : truncations ? fuzzseeds::FuzzSeeds::truncations() : fuzzseeds::FuzzSeeds::all()) {
        const std::string path = std::string(argv[1]) + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
