// fuzz_seeds <folder> [--truncations]
// Writes the movie reader fuzzer's seed corpus into the folder (fuzz/corpus in the repository),
// or with --truncations the movies whose tags are cut at every length (for long runs).
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzSeeds.h"
#include "cli/ToolCommandLine.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Writes the movie reader fuzzer's seed corpus into the folder.",
                              {{"folder", "Where the seeds go (fuzz/corpus in the repository)."}},
                              {{"truncations", "Write instead the movies whose tags are cut at every length."}});
    line.process(app);
    const std::string folder = line.argument(0).toStdString();
    const bool truncations = line.isSet("truncations");
    for (const auto& [name, bytes] : truncations ? fuzzseeds::FuzzSeeds::truncations() : fuzzseeds::FuzzSeeds::all()) {
        const std::string path = folder + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
