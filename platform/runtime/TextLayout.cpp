/*
 * Turns UTF-8 text into lines of positioned glyphs, all within the constructor; the public getters
 * only read the result. The constructor scales the font's metrics, decodes the text and cuts it at
 * line breaks, then addParagraph chooses where each paragraph wraps and emitLine places the
 * glyphs. Metrics and kerning have to be ready before the first paragraph, because wrapping
 * measures with them.
 */
#include "TextLayout.h"

#include <algorithm>

namespace rt {
namespace {

bool isSpace(std::uint16_t c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::uint16_t> TextLayout::decodeUtf8(const std::string& utf8) {
    std::vector<std::uint16_t> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) cp = b;
        else if ((b & 0xE0) == 0xC0) extra = 1, cp = b & 0x1F;
        else if ((b & 0xF0) == 0xE0) extra = 2, cp = b & 0x0F;
        else if ((b & 0xF8) == 0xF0) extra = 3, cp = b & 0x07;
        else { ++i; continue; }
        bool ok = true;
        std::size_t j = 1;
        for (; j <= std::size_t(extra); ++j) {
            // Past the end of the text this reads as 0, which is no continuation byte, so a
            // sequence cut off there is dropped.
            const auto c = i + j < n ? static_cast<unsigned char>(utf8[i + j]) : 0;
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Resumes at the byte that broke the sequence, since it may start a character itself: of
        // C3 41 the C3 is dropped and "A" is kept.
        if (!ok) { i += j; continue; }
        i += extra + 1;
        if (cp <= 0xFFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) out.push_back(static_cast<std::uint16_t>(cp));
    }
    return out;
}

TextLayout::TextLayout(const FontData* font, double size, double wrapWidth, const std::string& utf8)
    : font_(font), scale_(std::max(0.0, size) / FontData::kEmUnits), wrapWidth_(wrapWidth) {
    if (font_) {
        for (const FontData::Kerning& k : font_->kerning)
            kerning_.emplace_back(std::uint32_t(k.code1) << 16 | k.code2, k.adjustment);
        // Sorted by code pair and then by adjustment, so for a duplicated pair kerning() finds the
        // smallest adjustment.
        std::sort(kerning_.begin(), kerning_.end());
        ascent_ = font_->ascent * scale_;
        descent_ = font_->descent * scale_;
        leading_ = font_->leading * scale_;
    } else {
        ascent_ = std::max(0.0, size);
    }
    lineHeight_ = ascent_ + descent_ + leading_;

    const std::vector<std::uint16_t> codes = decodeUtf8(utf8);
    // Empty text makes no line at all, so textHeight() is 0.
    if (codes.empty()) return;
    std::vector<std::uint16_t> paragraph;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint16_t c = codes[i];
        if (c == '\n' || c == '\r') {
            addParagraph(paragraph);
            paragraph.clear();
            if (c == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n') ++i;
        } else {
            paragraph.push_back(c);
        }
    }
    // Runs after a closing line break too: "a\n" gives two lines, the second empty.
    addParagraph(paragraph);
}

double TextLayout::textHeight() const {
    if (lines_.empty()) return 0;
    return lines_.size() * (ascent_ + descent_) + (lines_.size() - 1) * leading_;
}

double TextLayout::advance(std::uint16_t code) const {
    if (!font_) return 0;
    const int g = font_->glyphIndex(code);
    return g < 0 ? 0 : font_->glyphs[g].advance * scale_;
}

double TextLayout::kerning(std::uint16_t first, std::uint16_t second) const {
    const std::uint32_t key = std::uint32_t(first) << 16 | second;
    const auto it = std::lower_bound(kerning_.begin(), kerning_.end(), key,
                                     [](const auto& entry, std::uint32_t k) { return entry.first < k; });
    return it != kerning_.end() && it->first == key ? it->second * scale_ : 0;
}

double TextLayout::measure(const std::vector<std::uint16_t>& codes, std::size_t from, std::size_t to) const {
    while (to > from && isSpace(codes[to - 1])) --to;  // trailing spaces take no room
    double w = 0;
    for (std::size_t i = from; i < to; ++i) {
        w += advance(codes[i]);
        if (i + 1 < to) w += kerning(codes[i], codes[i + 1]);
    }
    return w;
}

void TextLayout::emitLine(const std::vector<std::uint16_t>& codes, std::size_t from, std::size_t to) {
    Line line;
    double pen = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int g = font_ ? font_->glyphIndex(codes[i]) : -1;
        if (g >= 0) line.glyphs.push_back({g, pen});
        pen += advance(codes[i]);
        if (i + 1 < to) pen += kerning(codes[i], codes[i + 1]);
    }
    // Measured anew because the pen has also moved past trailing spaces, which must not count when
    // a line is centred or set right.
    line.width = measure(codes, from, to);
    lines_.push_back(std::move(line));
}

void TextLayout::addParagraph(const std::vector<std::uint16_t>& codes) {
    const std::size_t n = codes.size();
    if (wrapWidth_ <= 0) {
        emitLine(codes, 0, n);
        return;
    }
    std::size_t start = 0;
    while (true) {
        // Greedy: take whole words while the line (without trailing spaces) fits.
        std::size_t end = start;
        std::size_t i = start;
        while (i < n) {
            std::size_t wordEnd = i;
            while (wordEnd < n && isSpace(codes[wordEnd])) ++wordEnd;
            while (wordEnd < n && !isSpace(codes[wordEnd])) ++wordEnd;
            // With a wrap width of 50 and 10 per character, "aaa bb cc" stops here at "aaa bb"
            // (60), so "aaa" is one line and "bb cc" (50) the next.
            if (end > start && measure(codes, start, wordEnd) > wrapWidth_) break;
            // With a wrap width of 25 and 10 per character, "abcd" is cut after "ab" (20), since
            // "abc" would take 30.
            if (end == start && measure(codes, start, wordEnd) > wrapWidth_) {
                // The first word alone is too long: break it between characters (at least one).
                std::size_t cut = start + 1;
                while (cut < wordEnd && measure(codes, start, cut + 1) <= wrapWidth_) ++cut;
                // The cut lies at least one character past start, so the outer loop moves on even
                // when a single glyph is wider than the wrap width.
                end = cut;
                break;
            }
            end = wordEnd;
            i = wordEnd;
        }
        // An empty paragraph also ends here, with one empty line, so blank lines in the text keep
        // their height.
        if (end >= n) {
            emitLine(codes, start, n);
            return;
        }
        emitLine(codes, start, end);
        // The spaces at a break belong to neither line.
        start = end;
        while (start < n && isSpace(codes[start])) ++start;
        // Only spaces were left after the break, and they make no line of their own.
        if (start >= n) return;
    }
}

}  // namespace rt
