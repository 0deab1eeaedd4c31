// movie_dump: prints a movie file's header values, tags and symbols, or writes it uncompressed.
//   movie_dump <file.swf>
//   movie_dump --inflate <file.swf> <out.swf>   the same movie with signature "FWS" and its body
//                                               not compressed, for looking at its bytes
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "movie/MovieDump.h"
#include "movie/MovieError.h"

namespace {

int usage() {
    std::cerr << "usage: movie_dump <file.swf>\n       movie_dump --inflate <file.swf> <out.swf>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool inflate = argc == 4 && std::string(argv[1]) == "--inflate";
    if (argc != 2 && !inflate) return usage();
    const char* path = argv[inflate ? 2 : 1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "movie_dump: cannot open " << path << "\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        if (!inflate) {
            std::cout << rt::MovieDump::describe(bytes);
            return 0;
        }
        std::vector<std::uint8_t> plain = rt::MovieDump::uncompressed(bytes);
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(plain.data()), std::streamsize(plain.size()));
        if (!out.flush()) {
            std::cerr << "movie_dump: cannot write " << argv[3] << "\n";
            return 1;
        }
    } catch (const rt::MovieError& e) {
        std::cerr << "movie_dump: " << path << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
