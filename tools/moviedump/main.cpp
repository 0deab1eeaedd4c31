// movie_dump: prints a movie file's header values, tags and symbols.
//   movie_dump <file.swf>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "movie/MovieDump.h"
#include "movie/MovieError.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: movie_dump <file.swf>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "movie_dump: cannot open " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        std::cout << rt::MovieDump::describe(bytes);
    } catch (const rt::MovieError& e) {
        std::cerr << "movie_dump: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
