// movie_dump: prints a movie file's header values, tags and symbols, or writes it uncompressed.
//   movie_dump <file.swf>
//   movie_dump --inflate <file.swf> <out.swf>   the same movie with signature "FWS" and its body
//                                               not compressed, for looking at its bytes
#include <QCoreApplication>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/ToolCommandLine.h"
#include "movie/MovieDump.h"
#include "movie/MovieError.h"

// Returns 0 after a dump or a written movie, and 1 when the input cannot be opened, the reader
// refuses it or the output cannot be written. Both modes work on the whole file held in memory.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Prints a movie file's header values, tags and symbols, or with --inflate writes it "
                              "uncompressed.",
                              {{"file.swf", "The movie."}, {"out.swf", "Where --inflate writes the movie.", true}},
                              {{"inflate", "Write the movie with signature \"FWS\" and its body not compressed."}});
    line.process(app);
    const bool inflate = line.isSet("inflate");
    // Catches both mismatches: --inflate with one path, and two paths without --inflate.
    if (inflate != (line.arguments().size() == 2)) line.fail("--inflate and out.swf go together");
    const std::string path = line.argument(0).toStdString();
    const std::string outPath = line.argument(1).toStdString();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "movie_dump: cannot open " << path << "\n";
        return 1;
    }
    // Stream buffer iterators take the raw bytes; formatted reading would skip those that look
    // like white space.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        if (!inflate) {
            std::cout << rt::MovieDump::describe(bytes);
            return 0;
        }
        // Runs before the output is opened, so a movie that is refused here does not truncate an
        // existing file.
        std::vector<std::uint8_t> plain = rt::MovieDump::uncompressed(bytes);
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(plain.data()), std::streamsize(plain.size()));
        // One test covers a failed open, write or flush, because the stream keeps its failed
        // state.
        if (!out.flush()) {
            std::cerr << "movie_dump: cannot write " << outPath << "\n";
            return 1;
        }
    } catch (const rt::MovieError& e) {
        std::cerr << "movie_dump: " << path << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
