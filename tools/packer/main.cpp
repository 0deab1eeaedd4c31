// movie_pack: builds a movie file from asset manifests.
//   movie_pack --out <file.swf> --document-class <class> --stage <width>x<height> <manifest.txt>...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "MoviePacker.h"
#include "movie/MovieWriter.h"

namespace {

int usage() {
    std::cerr << "usage: movie_pack --out <file.swf> --document-class <class> --stage <width>x<height> <manifest.txt>...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, documentClass;
    int width = 0, height = 0;
    std::vector<std::string> manifests;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--document-class" && hasValue) documentClass = argv[++i];
        else if (arg == "--stage" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return usage();
        } else if (arg.starts_with("--")) return usage();
        else manifests.push_back(arg);
    }
    if (out.empty() || documentClass.empty() || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return usage();

    try {
        rt::Movie movie = packer::MoviePacker::pack(manifests, documentClass, width, height);
        std::vector<std::string> wide;
        std::vector<std::uint8_t> bytes = rt::MovieWriter::write(movie, &wide);
        for (const std::string& family : wide)
            std::cerr << "movie_pack: note: font " << family << " needs wide offsets\n";
        // Written beside the target and renamed, so that a failed pack never leaves half a movie.
        std::string temporary = out + ".part";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
        }
        std::filesystem::rename(temporary, out);
    } catch (const std::exception& e) {
        std::cerr << "movie_pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
