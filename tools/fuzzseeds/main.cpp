// fuzz_seeds <folder>
// Writes the movie reader fuzzer's seed corpus into the folder (fuzz/corpus in the repository).
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzSeeds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    for (const auto& [name, bytes] : fuzzseeds::FuzzSeeds::all()) {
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
