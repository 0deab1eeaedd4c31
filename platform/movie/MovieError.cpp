/*
 * Fills a message pattern from left to right, copying the text between holes and writing one value
 * into each, then throws the result.
 */
#include "movie/MovieError.h"

namespace rt {

void MovieError::Value::appendTo(std::string& out) const {
    if (isText_) {
        out += text_;
        return;
    }
    if (negative_) out += '-';
    out += std::to_string(magnitude_);
}

std::string MovieError::format(std::string_view pattern, std::initializer_list<Value> values) {
    std::string out;
    const Value* next = values.begin();
    for (std::size_t at = 0;;) {
        std::size_t hole = pattern.find("{}", at);
        // Surplus holes stay as they are and surplus values are dropped: "{} of {}" with only 7
        // gives "7 of {}".
        if (hole == std::string_view::npos || next == values.end()) {
            out += pattern.substr(at);
            return out;
        }
        out += pattern.substr(at, hole - at);
        (next++)->appendTo(out);
        at = hole + 2;
    }
}

void MovieError::raise(std::string_view pattern, std::initializer_list<Value> values) {
    throw MovieError(format(pattern, values));
}

}  // namespace rt
