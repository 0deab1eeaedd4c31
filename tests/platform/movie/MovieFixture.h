#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Movie.h"

// Small movies for the reader and writer tests.
namespace moviefixture {

// A movie with one sound, two bitmaps and a font between them, like a packed game movie.
rt::Movie sampleMovie();
// A font with every kind of outline record, negative coordinates and kerning.
std::shared_ptr<rt::FontData> sampleFont();

// Record bytes for hand-made (broken) files.
std::vector<std::uint8_t> tag(std::uint16_t code, const std::vector<std::uint8_t>& body, bool longForm = false);
// "CWS", version 14, the claimed length (default: the real one) and the compressed body made of a
// 100 x 100 px stage header followed by `tags`.
std::vector<std::uint8_t> file(const std::vector<std::uint8_t>& tags, std::int64_t claimedLength = -1);
// The tags that make a minimal valid movie around `assets` (FrameLabel "Doc", SymbolClass, End).
std::vector<std::uint8_t> minimalTags(const std::vector<std::uint8_t>& assets,
                                      const std::vector<std::pair<std::uint16_t, std::string>>& classes = {});

}  // namespace moviefixture
