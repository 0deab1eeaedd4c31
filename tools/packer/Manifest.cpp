/*
 * Turns each manifest line into an Entry: the comment is cut off, the rest split at white space
 * and read by its kind, and the file resolved against the manifest's folder. A fault in a line is
 * rethrown with the path and line number in front and ends the reading, so no partial list is
 * returned.
 */
#include "Manifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace packer {

std::vector<Manifest::Entry> Manifest::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open manifest " + path);
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<Entry> entries;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' starts a comment wherever it stands, so no field can contain one, not even a path.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string kind;
        // Blank and comment-only lines are skipped but still counted, which keeps reported line
        // numbers right.
        if (!(fields >> kind)) continue;
        Entry e;
        e.where = path + ":" + std::to_string(number);
        std::string file, extra;
        try {
            bool ok = false;
            if (kind == "sound" || kind == "bitmap") {
                e.kind = kind == "sound" ? Entry::Kind::Sound : Entry::Kind::Bitmap;
                ok = bool(fields >> e.className >> file);
            } else if (kind == "font") {
                e.kind = Entry::Kind::Font;
                std::string ranges;
                ok = bool(fields >> e.className >> e.family >> file >> e.designSize >> ranges);
                if (ok) e.codeRanges = rt::CodeRange::parseList(ranges);
            } else {
                throw std::invalid_argument("unknown kind '" + kind + "'");
            }
            // Reading one more field must fail: "sound A a.mp3 b" is refused for the surplus b.
            if (!ok || fields >> extra) throw std::invalid_argument("wrong number of fields");
        } catch (const std::exception& ex) {
            throw std::runtime_error(e.where + ": " + ex.what());
        }
        std::filesystem::path p(file);
        e.path = (p.is_absolute() ? p : folder / p).string();
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace packer
