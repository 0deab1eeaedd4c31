#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "movie/MovieReader.h"

namespace corvalistest {

// The game's packed movie, read once per process; a movie that cannot be read throws, naming the
// file and the reason, which fails the test that asked for it.
inline std::shared_ptr<const rt::Movie> packedMovie() {
    static const std::shared_ptr<const rt::Movie> movie = [] {
        std::string error;
        auto m = rt::MovieReader::readFile(CORVALIS_MOVIE, &error);
        if (!m) throw std::runtime_error(std::string(CORVALIS_MOVIE) + ": " + error);
        return std::shared_ptr<const rt::Movie>(std::move(m));
    }();
    return movie;
}

}  // namespace corvalistest
