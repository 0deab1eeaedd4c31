#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// The one error a broken movie file yields: what is wrong and where.
class MovieError : public std::runtime_error {
public:
    explicit MovieError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rt
