// movie_pack: builds a movie file from asset manifests.
//   movie_pack --out <file.swf> --document-class <class> --stage <width>x<height> <manifest.txt>...

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "MoviePacker.h"
#include "cli/ToolCommandLine.h"
#include "movie/MovieWriter.h"

// Works in memory until the end: pack() loads the assets, MovieWriter makes the bytes, and only
// then is the disk touched. A bad asset therefore ends the run with status 1 and an existing
// target unchanged.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    cli::ToolCommandLine line("Builds a movie file from asset manifests.",
                              {{"manifest.txt", "An asset set's manifest.", false, true}},
                              {{"out", "The movie file to write.", "file.swf"},
                               {"document-class", "The class the player creates.", "class"},
                               {"stage", "The stage size in pixels, each 1 to 8192.", "width>x<height"}});
    line.process(app);
    const std::string out = line.value("out").toStdString();
    const std::string documentClass = line.value("document-class").toStdString();
    int width = 0, height = 0;
    char rest = 0;
    // The %c catches anything after the height: "550x400" gives 2, "550x400px" gives 3 and "550"
    // gives 1, and only 2 is accepted.
    if (std::sscanf(qPrintable(line.value("stage")), "%dx%d%c", &width, &height, &rest) != 2)
        line.fail("--stage takes <width>x<height>");
    // %d also accepts zero and negative numbers, so the range needs its own test.
    if (out.empty() || documentClass.empty() || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        line.fail("--out, --document-class and --stage are needed");
    std::vector<std::string> manifests;
    for (const QString& manifest : line.arguments()) manifests.push_back(manifest.toStdString());

    try {
        rt::Movie movie = packer::MoviePacker::pack(manifests, documentClass, width, height);
        std::vector<std::string> wide;
        std::vector<std::uint8_t> bytes = rt::MovieWriter::write(movie, &wide);
        // Only a note: the movie is still written and the exit status stays 0.
        for (const std::string& family : wide)
            std::cerr << "movie_pack: note: font " << family << " needs wide offsets\n";
        // Written beside the target and renamed, so that a failed pack never leaves half a movie.
        std::string temporary = out + ".part";
        {
            // Lives in its own block so that the file is closed before it is renamed.
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
        }
        // Replaces an existing file of that name. The temporary name only adds a suffix, so both
        // lie in the same folder and no copy between file systems is needed.
        std::filesystem::rename(temporary, out);
    } catch (const std::exception& e) {
        std::cerr << "movie_pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
