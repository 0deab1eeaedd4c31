// silence_gaps FILE [RATE]: reads a raw recording (16-bit little-endian stereo, RATE frames per
// second, 44100 by default) and reports the gaps of silence inside the sound: runs of frames in
// which both channels stay within +-1, between the first and the last frame that is not silent.
// A steady tone crosses zero for at most one sample, so a run of three or more frames is a gap.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr std::size_t kShortestGap = 3;

bool silent(const std::int16_t* frame) { return std::abs(frame[0]) <= 1 && std::abs(frame[1]) <= 1; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: silence_gaps FILE [RATE]\n");
        return 2;
    }
    const double rate = argc == 3 ? std::atof(argv[2]) : 44100.0;
    if (rate <= 0) {
        std::fprintf(stderr, "silence_gaps: the rate must be positive\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "silence_gaps: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t frames = bytes.size() / 4;
    std::vector<std::int16_t> pcm(frames * 2);
    for (std::size_t i = 0; i < frames * 2; ++i)
        pcm[i] = std::int16_t(std::uint16_t(std::uint8_t(bytes[2 * i])) | (std::uint16_t(std::uint8_t(bytes[2 * i + 1])) << 8));

    std::size_t first = 0, last = frames;
    while (first < frames && silent(&pcm[2 * first])) ++first;
    while (last > first && silent(&pcm[2 * (last - 1)])) --last;
    if (first >= last) {
        std::printf("recorded %.1f s: silence only\n", frames / rate);
        return 1;
    }

    std::size_t gaps = 0, longest = 0, longestAt = 0, silentFrames = 0;
    for (std::size_t i = first; i < last;) {
        if (!silent(&pcm[2 * i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < last && silent(&pcm[2 * end])) ++end;
        const std::size_t run = end - i;
        if (run >= kShortestGap) {
            ++gaps;
            silentFrames += run;
            if (run > longest) {
                longest = run;
                longestAt = i;
            }
        }
        i = end;
    }
    std::printf("recorded %.1f s, sound for %.1f s\n", frames / rate, (last - first) / rate);
    std::printf("gaps of silence: %zu, %.1f ms in all\n", gaps, silentFrames * 1000 / rate);
    if (gaps)
        std::printf("longest gap: %.2f ms at %.2f s into the sound\n", longest * 1000 / rate, (longestAt - first) / rate);
    else
        std::printf("longest gap: none\n");
    return 0;
}
