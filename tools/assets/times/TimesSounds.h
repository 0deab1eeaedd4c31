#pragma once
#include <map>
#include <string>

#include "common/SampleBuffer.h"

namespace timesassets {

// Every sound of The Varkovia Times, synthesised, keyed by symbol class name.
class TimesSounds {
public:
    static std::map<std::string, assets::SampleBuffer> all();

    // Two loops that repeat without a seam: a solemn march for the ministry's morning letter and
    // a press-room lullaby for the night.
    static assets::SampleBuffer mainMusic();
    static assets::SampleBuffer nightMusic();
};

}  // namespace timesassets
