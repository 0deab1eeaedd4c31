#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/Stage.h"

namespace rt {

// The input of one run of a movie, enough to play the run again: the document class, the seed of
// the random source, the stage size, every stage event and focus change with the number of logic
// steps run before it, and how the run ended. Written as text, one record a line:
//
//   movie-input-log 1
//   class VarkoviaTimes
//   seed 8141326950211
//   stage 1080 640
//   option warmup-minutes 5        (settings of the program that made the run)
//   event 120 down 431.5 302       (step, kind, stage x, stage y; key kinds add the key code)
//   event 133 keyup 0 0 48
//   event 140 focus-out 0 0
//   end 216000                      (steps run; a failure adds its reason after the count)
//
// A log cut short (a run that crashed) has no end line; it still loads.
struct InputLog {
    enum class Kind { MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, FocusOut, FocusIn };

    struct Event {
        std::uint64_t step = 0;
        Kind kind = Kind::MouseMove;
        double x = 0, y = 0;
        int keyCode = 0;
        bool operator==(const Event&) const = default;
    };

    std::string documentClass;
    std::uint64_t seed = 0;
    int stageWidth = 0, stageHeight = 0;
    std::map<std::string, std::string> options;
    std::vector<Event> events;
    bool ended = false;          // an end line was read or set
    std::uint64_t endStep = 0;   // steps run, when ended
    std::string failure;         // empty for a run that ended well

    // The lines before the first event, and one event's line, each with its newline.
    std::string headerText() const;
    static std::string eventText(const Event& event);
    std::string endText() const;
    std::string text() const;

    // Throws std::runtime_error naming the line that is wrong.
    static InputLog parse(const std::string& text);
    // Throws std::runtime_error when the file cannot be read or is not a log.
    static InputLog load(const std::string& path);
    // False when the file cannot be written.
    bool save(const std::string& path) const;

    static Stage::EventType stageEventType(Kind kind);
    static Kind kindOf(Stage::EventType type);
};

}  // namespace rt
