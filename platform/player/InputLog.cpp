/*
 * Converts an input log between its struct and its text, one record a line. Writing is split into
 * header, event and end pieces, so that a recorder can append them as a run goes on, and text()
 * joins the same pieces for save(). parse() reads the records back by their first word and refuses
 * what does not fit, and load() adds the file reading and puts the path in front of the parser's
 * message. The two mapping functions at the end translate between log kinds and stage event types.
 */
#include "InputLog.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rt {

namespace {

// The first line of a log must equal this exactly, so changing it makes existing logs unreadable.
constexpr const char* kMagic = "movie-input-log 1";
// A bug report is small; a file far larger than an hour of input is not a log.
constexpr std::size_t kMaxLogBytes = 256u << 20;

// The position of a name is the value of its Kind: eventText() indexes by the kind and parse()
// casts the index back. Keep the order the same as in the enum.
constexpr std::array<const char*, 7> kKindNames = {"down", "up", "move", "keydown", "keyup", "focus-out", "focus-in"};

std::string number(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Splits a line at single spaces; the last field of `end` may hold spaces of its own.
std::vector<std::string> fields(const std::string& line, std::size_t max) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // Stops one field short of max, and the rest of the line becomes the last field: with max 3,
    // "end 900 out of memory" gives "end", "900" and "out of memory". Two spaces in a row give an
    // empty field between them.
    while (out.size() + 1 < max) {
        std::size_t space = line.find(' ', at);
        if (space == std::string::npos) break;
        out.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    out.push_back(line.substr(at));
    return out;
}

// The whole field must be used up, so "12x", an empty field and a leading plus sign are refused,
// as is a value that does not fit T. A minus sign is refused for unsigned types.
template <typename T>
T parseNumber(const std::string& text, std::size_t lineNumber) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": \"" + text + "\" is not a number");
    return value;
}

}  // namespace

std::string InputLog::headerText() const {
    std::string out = std::string(kMagic) + "\nclass " + documentClass + "\nseed " + std::to_string(seed) +
                      "\nstage " + std::to_string(stageWidth) + " " + std::to_string(stageHeight) + "\n";
    for (const auto& [name, value] : options) out += "option " + name + " " + value + "\n";
    return out;
}

// Only key kinds carry a sixth field. parse() insists on the exact count, so both must change
// together.
std::string InputLog::eventText(const Event& e) {
    std::string out = "event " + std::to_string(e.step) + " " + kKindNames[std::size_t(e.kind)] + " " + number(e.x) +
                      " " + number(e.y);
    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
        out += ' ';
        out += std::to_string(e.keyCode);
    }
    out += '\n';
    return out;
}

std::string InputLog::endText() const {
    return "end " + std::to_string(endStep) + (failure.empty() ? "" : " " + failure) + "\n";
}

// A run that has not ended gets no end line, which is how parse() later tells it from a finished
// one.
std::string InputLog::text() const {
    std::string out = headerText();
    for (const Event& e : events) out += eventText(e);
    if (ended) out += endText();
    return out;
}

// Reads line by line, with n as the number of the current line for the messages. Only the first
// line has a fixed place; class, seed and stage may come in any order, and their presence is
// checked at the end.
InputLog InputLog::parse(const std::string& text) {
    InputLog log;
    std::istringstream in(text);
    std::string line;
    std::size_t n = 0;
    // Throws every time, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& why) -> void {
        throw std::runtime_error("line " + std::to_string(n) + ": " + why);
    };
    if (!std::getline(in, line) || line != kMagic) throw std::runtime_error("not a movie input log");
    n = 1;
    bool haveClass = false, haveSeed = false, haveStage = false;
    while (std::getline(in, line)) {
        ++n;
        // Blank lines are skipped but still counted, so that messages name the right line.
        if (line.empty()) continue;
        if (log.ended) fail("input after the end line");
        const std::string word = line.substr(0, line.find(' '));
        if (word == "class") {
            // "class " is six characters long; the rest of the line is the name, spaces included.
            log.documentClass = line.size() > 6 ? line.substr(6) : "";
            if (log.documentClass.empty()) fail("no class name");
            haveClass = true;
        } else if (word == "seed") {
            // With at most two fields, "seed 12 34" leaves "12 34" as the number, which
            // parseNumber() refuses.
            std::vector<std::string> f = fields(line, 2);
            if (f.size() != 2) fail("seed needs a number");
            log.seed = parseNumber<std::uint64_t>(f[1], n);
            haveSeed = true;
        } else if (word == "stage") {
            std::vector<std::string> f = fields(line, 3);
            if (f.size() != 3) fail("stage needs a width and a height");
            log.stageWidth = parseNumber<int>(f[1], n);
            log.stageHeight = parseNumber<int>(f[2], n);
            if (log.stageWidth <= 0 || log.stageHeight <= 0) fail("stage size out of range");
            haveStage = true;
        } else if (word == "option") {
            std::vector<std::string> f = fields(line, 3);
            if (f.size() != 3 || f[1].empty()) fail("option needs a name and a value");
            // The value may hold spaces, and a repeated name replaces the earlier value.
            log.options[f[1]] = f[2];
        } else if (word == "event") {
            // Seven is one more than the longest valid event, so a surplus field shows in the
            // count instead of being glued to the key code.
            std::vector<std::string> f = fields(line, 7);
            if (f.size() < 5) fail("event needs a step, a kind and a position");
            Event e;
            e.step = parseNumber<std::uint64_t>(f[1], n);
            std::size_t kind = 0;
            while (kind < kKindNames.size() && f[2] != kKindNames[kind]) ++kind;
            if (kind == kKindNames.size()) fail("unknown event kind \"" + f[2] + "\"");
            e.kind = Kind(kind);
            e.x = parseNumber<double>(f[3], n);
            e.y = parseNumber<double>(f[4], n);
            // from_chars also accepts "inf" and "nan" for a double, so these have to be turned
            // away here.
            if (!std::isfinite(e.x) || !std::isfinite(e.y)) fail("position is not finite");
            const bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
            if (f.size() != (key ? 6u : 5u)) fail(key ? "key event needs a key code" : "too many fields");
            if (key) e.keyCode = parseNumber<int>(f[5], n);
            // Equal steps are fine and keep their file order. The replayer walks the list once
            // from the front, so a smaller step after a larger one would be delivered late.
            if (!log.events.empty() && e.step < log.events.back().step) fail("events out of step order");
            log.events.push_back(e);
        } else if (word == "end") {
            std::vector<std::string> f = fields(line, 3);
            log.endStep = parseNumber<std::uint64_t>(f[1], n);
            if (f.size() == 3) log.failure = f[2];
            // An event at step 140 needs an end of 140 or more; equal means that the input came
            // after the last step run.
            if (!log.events.empty() && log.endStep < log.events.back().step) fail("ends before its last event");
            log.ended = true;
        } else {
            fail("unknown record \"" + word + "\"");
        }
    }
    if (!haveClass || !haveSeed || !haveStage) throw std::runtime_error("log lacks its class, seed or stage line");
    return log;
}

// Throws for a file that cannot be opened, is too large or does not parse.
InputLog InputLog::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string text;
    char buffer[1 << 16];
    // The last block is usually short and makes read() fail, so gcount() decides whether there is
    // still something to append.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, std::size_t(in.gcount()));
        // Checked after each block, so an endless source is given up at most one 64 KiB buffer
        // past the limit.
        if (text.size() > kMaxLogBytes) throw std::runtime_error(path + " is too large for an input log");
    }
    try {
        return parse(text);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// A failed open or write leaves the stream in its failed state, so the one test after the flush
// covers them all.
bool InputLog::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text();
    return bool(out.flush());
}

// Focus kinds have no stage event and would come out as MouseMove, so callers must handle them
// first, as the replayer does.
Stage::EventType InputLog::stageEventType(Kind kind) {
    switch (kind) {
        case Kind::MouseDown: return Stage::EventType::MouseDown;
        case Kind::MouseUp: return Stage::EventType::MouseUp;
        case Kind::KeyDown: return Stage::EventType::KeyDown;
        case Kind::KeyUp: return Stage::EventType::KeyUp;
        default: return Stage::EventType::MouseMove;
    }
}

// Never yields a focus kind; the recorder adds those itself from the stage's focus state.
InputLog::Kind InputLog::kindOf(Stage::EventType type) {
    switch (type) {
        case Stage::EventType::MouseDown: return Kind::MouseDown;
        case Stage::EventType::MouseUp: return Kind::MouseUp;
        case Stage::EventType::KeyDown: return Kind::KeyDown;
        case Stage::EventType::KeyUp: return Kind::KeyUp;
        default: return Kind::MouseMove;
    }
}

}  // namespace rt
