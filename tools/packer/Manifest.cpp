#include "Manifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace packer {

namespace {

std::vector<rt::CodeRange> parseRanges(const std::string& text) {
    std::vector<rt::CodeRange> ranges;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        std::size_t dash = item.find('-');
        std::size_t used = 0;
        unsigned long first = std::stoul(item.substr(0, dash), &used, 16);
        unsigned long last = dash == std::string::npos ? first : std::stoul(item.substr(dash + 1), nullptr, 16);
        if (first > last || last > 0xFFFF) throw std::invalid_argument("bad code range " + item);
        ranges.push_back({std::uint16_t(first), std::uint16_t(last)});
    }
    if (ranges.empty()) throw std::invalid_argument("no code ranges");
    return ranges;
}

}  // namespace

std::vector<Manifest::Entry> Manifest::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open manifest " + path);
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<Entry> entries;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string kind;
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
                if (ok) e.codeRanges = parseRanges(ranges);
            } else {
                throw std::invalid_argument("unknown kind '" + kind + "'");
            }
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
