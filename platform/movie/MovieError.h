#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// The one error a broken movie file yields: what is wrong and where.
//
// Checks build their message with format() or raise(): a pattern whose each "{}" takes the next
// value, e.g. raise("bitmap size {} x {} out of range", {width, height}). The text is built out of
// line, only when a check fails, so a check costs no string work on the way through.
class MovieError : public std::runtime_error {
public:
    // A number or a piece of text put into a message; numbers are written as std::to_string does.
    class Value {
    public:
        template <std::integral T>
        Value(T number) : negative_(number < 0), magnitude_(magnitudeOf(number)) {}
        Value(std::string_view text) : text_(text), isText_(true) {}
        Value(const std::string& text) : text_(text), isText_(true) {}
        Value(const char* text) : text_(text), isText_(true) {}

        void appendTo(std::string& out) const;

    private:
        template <std::integral T>
        static std::uint64_t magnitudeOf(T number) {
            if constexpr (std::is_signed_v<T>)
                return number < 0 ? std::uint64_t(0) - std::uint64_t(number) : std::uint64_t(number);
            else
                return std::uint64_t(number);
        }

        std::string_view text_;
        bool isText_ = false;
        bool negative_ = false;
        std::uint64_t magnitude_ = 0;
    };

    explicit MovieError(const std::string& message) : std::runtime_error(message) {}

    // `pattern` with each "{}" replaced by the next of `values` (values are not scanned again).
    static std::string format(std::string_view pattern, std::initializer_list<Value> values);
    // Throws MovieError(format(pattern, values)).
    [[noreturn]] [[gnu::cold]] static void raise(std::string_view pattern, std::initializer_list<Value> values = {});
};

}  // namespace rt
