/*
 * Builds small movie files byte by byte as seeds for a movie reader: complete ones that cover the
 * tag forms and font flags, ones with a chosen defect, and ones with a tag body cut short. Small
 * helpers write a single tag record each; framed() puts such records between the document class
 * tags and the End tag, and movie() adds the file header and fills in the length. The raw helpers
 * instead write sizes, counts and offsets just as given, so that they can contradict the data.
 * all() gathers the complete and the defective seeds, while truncations() is separate and must be
 * asked for on its own.
 */
#include "FuzzSeeds.h"

#include "movie/ByteWriter.h"
#include "movie/GlyphShape.h"
#include "movie/MovieDump.h"
#include "movie/MovieTag.h"
#include "movie/MovieWriter.h"
#include "movie/Zlib.h"
#include "runtime/FontData.h"

namespace fuzzseeds {

namespace {

using Bytes = FuzzSeeds::Bytes;
using Tag = rt::MovieTag;
using Cmd = rt::FontData::PathCommand;

// Parts are copied in the order given, which is the order of the records in the file; an empty
// part adds nothing.
Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A tag record (the long header form when asked or when the body needs it).
Bytes tag(Tag code, const Bytes& body, bool longForm = false) {
    rt::ByteWriter w;
    rt::MovieWriter::writeTag(w, code, body, longForm);
    return w.take();
}

Bytes text(const std::string& s) {
    rt::ByteWriter w;
    w.string(s);
    return w.take();
}

// An uncompressed movie of a 320 x 200 stage around the given tags, its length field set.
Bytes movie(const Bytes& tags) {
    rt::ByteWriter w;
    for (char c : std::string("FWS")) w.u8(std::uint8_t(c));
    w.u8(14);
    w.u32(0);
    // Five bits give the width of the four signed fields that follow. Fourteen bits hold up to
    // 8191, enough for 6400, which is 320 pixels at 20 units each. The 61 bits are then padded to
    // eight bytes, because the next field starts on a byte boundary.
    w.ub(5, 14);
    for (std::int32_t v : {0, 6400, 0, 4000}) w.sb(14, v);
    w.alignToByte();
    // The frame rate is 8.8 fixed point, so 0x1800 means 24 frames a second; the frame count of
    // one follows.
    w.u16(0x1800);
    w.u16(1);
    w.bytes(tags);
    // The length counts the whole file, header included, so it is known only now. It replaces the
    // zero written at offset 4, after three signature bytes and the version, lowest byte first.
    Bytes out = w.take();
    const auto length = std::uint32_t(out.size());
    for (int i = 0; i < 4; ++i) out[4 + i] = std::uint8_t(length >> (8 * i));
    return out;
}

// The movie's frame: the document class named by FrameLabel and SymbolClass, the given
// definitions between, their classes bound, ShowFrame and End.
Bytes framed(const Bytes& definitions, const std::vector<std::pair<std::uint16_t, std::string>>& classes = {}) {
    std::vector<std::pair<std::uint16_t, std::string>> symbols = classes;
    // Id 0 stands for the document class and not for a symbol. The name must match the FrameLabel
    // below, and it is added after the caller's own bindings.
    symbols.emplace_back(0, "Doc");
    return movie(join({tag(Tag::FrameLabel, text("Doc")), definitions, tag(Tag::SymbolClass, rt::MovieWriter::idNameList(symbols)),
                       tag(Tag::ShowFrame, {}), tag(Tag::End, {})}));
}

// Five tags that define no symbol, joined into one run of bytes. Field widths matter here:
// ProductInfo is 4 + 4 + 1 + 1 + 8 + 8 = 26 bytes.
Bytes header() {
    rt::ByteWriter attributes, limits, product;
    attributes.u32(0x19);
    limits.u16(1000);
    limits.u16(60);
    product.u32(3);
    product.u32(6);
    product.u8(4);
    product.u8(6);
    product.u64(2026);
    product.u64(1798000000000ull);
    return join({tag(Tag::FileAttributes, attributes.take()), tag(Tag::Metadata, text("<rdf:RDF/>")),
                 tag(Tag::ScriptLimits, limits.take()), tag(Tag::SetBackgroundColor, {0xFF, 0xFF, 0xFF}),
                 tag(Tag::ProductInfo, product.take())});
}

Bytes sound(std::uint16_t id, bool stereo) {
    rt::ByteWriter w;
    w.u16(id);
    // The high four bits are the format, 2 for MP3; the next two give the 44,100 Hz rate, then
    // comes one bit for 16-bit samples and one for stereo. Mono is therefore 0x2E and stereo 0x2F.
    w.u8(stereo ? 0x2F : 0x2E);
    // An MP3 frame of this kind decodes to 1152 samples, which matches the single frame below.
    w.u32(1152);
    w.s16(0);
    // One frame's header and some bytes; the reader checks only that the count fits the data.
    Bytes frame(48, 0x55);
    frame[0] = 0xFF;
    frame[1] = 0xFB;
    frame[2] = 0x90;
    // The top two bits of this byte are the frame's channel mode, 00 for stereo and 11 for mono,
    // so it agrees with the format byte above.
    frame[3] = stereo ? 0x04 : 0xC4;
    w.bytes(frame);
    return tag(Tag::DefineSound, w.take());
}

// Only the format byte varies: the size and the pixel bytes stay the same whichever format is
// asked for.
Bytes bitmap(std::uint16_t id, std::uint8_t format) {
    rt::ByteWriter w;
    w.u16(id);
    w.u8(format);
    w.u16(2);
    w.u16(2);
    // Four pixels with alpha first and colours already multiplied by it, so no colour may exceed
    // its alpha. They are an opaque one, a half-clear one, a fully clear one, and one at the
    // limit, with alpha 1 and red 1.
    const Bytes argb = {0xFF, 0x10, 0x20, 0x30, 0x80, 0x40, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00};
    w.bytes(rt::Zlib::deflate(argb));
    return tag(Tag::DefineBitsLossless2, w.take(), true);
}

// Three glyphs: an empty one, one with every kind of edge record (horizontal, vertical and
// general lines, a curve) in an outline with a hole, and one with a wide code and a long edge.
std::vector<rt::FontData::Glyph> glyphs() {
    // Codes rise from glyph to glyph: 0x2E, 0x4F, 0x44F. Other helpers count on there being three
    // glyphs, so a change here must be carried over to fontParts().
    std::vector<rt::FontData::Glyph> out(3);
    out[0].code = 0x2E;
    out[0].advance = 4000;
    out[1].code = 0x4F;
    out[1].advance = 14000;
    // The order is xMin, xMax, yMin, yMax. The baseline is at 0 and y is negative above it, so a
    // glyph 16000 high has yMin -16000.
    out[1].bounds = {500, 13500, -16000, 0};
    out[1].path = {{Cmd::MoveTo, 500, 0},    {Cmd::LineTo, 13500, 0},          {Cmd::LineTo, 13500, -9000},
                   {Cmd::QuadTo, 7000, -16000, 13500, -16000}, {Cmd::LineTo, 500, 0},
                   {Cmd::MoveTo, 5000, -3000}, {Cmd::LineTo, 9000, -3000},        {Cmd::LineTo, 9000, -6000},
                   {Cmd::LineTo, 5000, -3000}};
    out[2].code = 0x44F;
    out[2].advance = 9000;
    out[2].bounds = {-25000, 25000, -2, 2};
    // The first line runs 50000 units across and 4 up. That needs 17 signed bits, the most an edge
    // record can have: its four-bit size field holds at most 15 and stands for two more.
    out[2].path = {{Cmd::MoveTo, -25000, 2}, {Cmd::LineTo, 25000, -2}, {Cmd::LineTo, 25000, 2}, {Cmd::LineTo, -25000, 2}};
    return out;
}

// A DefineFont3 body with the given flags, read the way the flags say: offsets of 16 or 32
// bits, codes of 8 or 16 bits, layout or none.
Bytes font(std::uint16_t id, std::uint8_t flags) {
    // These three bits decide the shape of the record: 0x84 gives 16-bit offsets, 16-bit codes and
    // a layout block. Other bits are written into the flags byte but change nothing else here.
    const bool wideOffsets = flags & 0x08, wideCodes = flags & 0x04, layout = flags & 0x80;
    std::vector<rt::FontData::Glyph> gs = glyphs();
    std::vector<Bytes> shapes;
    // Shapes are encoded before anything else is written, since the offset table stands in front
    // of them and needs their sizes.
    for (const auto& g : gs) {
        rt::ByteWriter s;
        rt::GlyphShape::write(g.path, s);
        shapes.push_back(s.take());
    }
    rt::ByteWriter w;
    w.u16(id);
    w.u8(flags);
    w.u8(1);
    const std::string family = "FEED";
    w.u8(std::uint8_t(family.size()));
    for (char c : family) w.u8(std::uint8_t(c));
    w.u16(std::uint16_t(gs.size()));
    const std::size_t width = wideOffsets ? 4 : 2;
    // Offsets count from the start of the table itself, which has one entry more than there are
    // glyphs. For three glyphs the first shape is at 4 x 2 = 8 with narrow offsets, or 4 x 4 = 16
    // with wide ones.
    std::size_t at = (gs.size() + 1) * width;
    auto offset = [&](std::size_t v) { wideOffsets ? w.u32(std::uint32_t(v)) : w.u16(std::uint16_t(v)); };
    for (const Bytes& s : shapes) {
        offset(at);
        at += s.size();
    }
    // The extra last entry is where the shapes end and the code table begins.
    offset(at);
    for (const Bytes& s : shapes) w.bytes(s);
    // Narrow codes keep only the low byte, so 0x44F becomes 0x4F, the same code as the glyph
    // before it. The kerning pairs use this helper too, so their width always follows the code
    // table.
    auto code = [&](std::uint16_t c) { wideCodes ? w.u16(c) : w.u8(std::uint8_t(c)); };
    for (const auto& g : gs) code(g.code);
    if (layout) {
        // Ascent, descent and leading for the whole font; the advances of all glyphs come next,
        // then all bounds, then the kerning pairs.
        w.s16(18000);
        w.s16(4000);
        w.s16(500);
        for (const auto& g : gs) w.s16(g.advance);
        for (const auto& g : gs) {
            // Each rectangle takes 5 + 4 x 17 = 73 bits and is padded to ten bytes, so that the
            // next one starts on a byte boundary.
            w.ub(5, 17);
            for (std::int32_t v : {g.bounds.xMin, g.bounds.xMax, g.bounds.yMin, g.bounds.yMax}) w.sb(17, v);
            w.alignToByte();
        }
        // This count must equal the number of pairs written below. A pair takes six bytes with
        // wide codes and four with narrow ones.
        w.u16(2);
        const rt::FontData::Kerning pairs[] = {{0x4F, 0x44F, -250}, {0x2E, 0x4F, 120}};
        for (const rt::FontData::Kerning& k : pairs) {
            code(k.code1);
            code(k.code2);
            w.s16(k.adjustment);
        }
    }
    return tag(Tag::DefineFont3, w.take(), true);
}

// The two tags that add to a font defined elsewhere. They refer to it by id, so callers place them
// after the font record.
Bytes fontParts(std::uint16_t id) {
    rt::ByteWriter zones, name;
    zones.u16(id);
    zones.u8(0);
    // One entry for each glyph that glyphs() returns, ten bytes long: a zone count of two, two
    // 16-bit values for each zone, and a closing byte.
    for (int g = 0; g < 3; ++g) {
        zones.u8(2);
        for (std::uint16_t half : {0x2C00, 0x3800, 0xB800, 0x3C00}) zones.u16(half);
        zones.u8(0x03);
    }
    name.u16(id);
    name.string("Feed Sans");
    name.string("(c) the project");
    return join({tag(Tag::DefineFontAlignZones, zones.take()), tag(Tag::DefineFontName, name.take())});
}

Bytes exports(const std::vector<std::pair<std::uint16_t, std::string>>& names) {
    return tag(Tag::ExportAssets, rt::MovieWriter::idNameList(names));
}

// Gives two digits even for small values, so 0x04 becomes "04" and file names keep one length.
std::string hex(std::uint8_t v) {
    const char* digits = "0123456789abcdef";
    return {digits[v >> 4], digits[v & 15]};
}

// The tags of the movie that holds everything, in file order.
std::vector<Bytes> everythingTags() {
    // The first entry holds five tags in one run, so entries here are not single tags. Ids run
    // from 1 to 5, and a tag that refers to an id comes after its definition. all() spells out the
    // same sequence for its last seed, so the two must be changed together.
    return {header(), sound(1, false), sound(2, true), bitmap(3, 5), font(4, 0x84),
            fontParts(4), bitmap(5, 5), exports({{1, "Assets_beep"}, {2, "Assets_music"}})};
}

// The ids must be those that everythingTags() defines. As a namespace-scope object it is filled at
// start-up, so all() must not run from another file's static initialiser.
const std::vector<std::pair<std::uint16_t, std::string>> kEverythingClasses = {
    {1, "Assets_beep"}, {2, "Assets_music"}, {3, "Assets_dot"}, {4, "Assets_feedFont"}, {5, "Assets_line"}};

// Splits concatenated tag records into (header length, body) pairs.
std::vector<std::pair<std::size_t, Bytes>> split(const Bytes& records) {
    std::vector<std::pair<std::size_t, Bytes>> out;
    for (std::size_t at = 0; at + 2 <= records.size();) {
        // The first two bytes, low one first, hold the tag code in the upper ten bits and the
        // length in the lower six. Bytes C4 0A read as 0x0AC4, which is length 4 and code 43. A
        // length of 0x3F means that the true one follows in four more bytes.
        std::size_t length = (records[at] | records[at + 1] << 8) & 0x3F, headerSize = 2;
        if (length == 0x3F) {
            // The input must be well-formed records such as tag() writes, because neither this
            // length nor the body is compared with the bytes that remain.
            length = records[at + 2] | records[at + 3] << 8 | records[at + 4] << 16 | std::size_t(records[at + 5]) << 24;
            headerSize = 6;
        }
        // The second item keeps the header bytes in front of the body, so a record can be copied
        // out unchanged and the body found by skipping the header length.
        out.emplace_back(headerSize, Bytes(records.begin() + long(at), records.begin() + long(at + headerSize + length)));
        at += headerSize + length;
    }
    return out;
}


// A DefineFont3 record in its fields as they stand: flags, name, the count and offsets as given,
// then the bytes after the offset table (shapes, codes, layout).
Bytes rawFont(std::uint16_t id, std::uint8_t flags, const std::string& name, std::uint16_t count,
              std::initializer_list<std::uint32_t> offsets, const Bytes& afterOffsets) {
    rt::ByteWriter w;
    w.u16(id);
    w.u8(flags);
    w.u8(1);
    w.u8(std::uint8_t(name.size()));
    for (char c : name) w.u8(std::uint8_t(c));
    // The count is written without regard to how many offsets follow, which lets a seed claim
    // 60000 glyphs over a table of two entries.
    w.u16(count);
    // Offset width follows the same flag bit as in font(): four bytes with 0x08 set, otherwise
    // two, with higher bits dropped.
    for (std::uint32_t o : offsets) flags & 0x08 ? w.u32(o) : w.u16(std::uint16_t(o));
    w.bytes(afterOffsets);
    return tag(Tag::DefineFont3, w.take(), true);
}

// After the offset table of a one-glyph font with wide codes: the glyph's shape, its code, the
// ascent, descent, leading, its advance, empty bounds and the kerning count.
Bytes glyphTail(const Bytes& shape, std::uint16_t pairs = 0) {
    // After the shape come five 16-bit fields, one zero byte for bounds of zero-width fields, and
    // the count, low byte first. No pairs are ever added, so a count of 0xFF promises 255 that
    // aren't there.
    return join({shape, {0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, std::uint8_t(pairs), std::uint8_t(pairs >> 8)}});
}

// A shape that moves to the largest coordinate its 31-bit field holds, then one step further.
Bytes farOutShape() {
    rt::ByteWriter s;
    // One bit for fill style numbers and none for line styles, four bits each.
    s.u8(0x10);
    s.ub(1, 0);
    s.ub(5, 0x01);  // move-to
    s.ub(5, 31);
    // The largest value of a signed 31-bit field is 1073741823. The edge below adds 100, giving
    // 1073741923, which is past that field's range but still fits a 32-bit integer.
    s.sb(31, (1 << 30) - 1);
    s.sb(31, 0);
    s.ub(2, 0b11);  // straight edge, horizontal, 8 bits
    // The size field stands for two bits more than its value, so 6 gives the eight bits used for
    // the step of 100.
    s.ub(4, 6);
    s.ub(2, 0);
    s.sb(8, 100);
    // Six zero bits are the end record; leaving them out would give the shape a second defect.
    s.ub(6, 0);
    s.alignToByte();
    return s.take();
}

// Width, height and stream are independent, so a seed can claim 4000 x 4000 pixels over the data
// of a single one.
Bytes bitmapRecord(std::uint16_t id, std::uint8_t format, std::uint16_t width, std::uint16_t height, const Bytes& stream) {
    rt::ByteWriter w;
    w.u16(id);
    w.u8(format);
    w.u16(width);
    w.u16(height);
    w.bytes(stream);
    return tag(Tag::DefineBitsLossless2, w.take(), true);
}

// Unlike sound(), the data is plain filler without a frame header, and the format byte is the
// caller's to choose.
Bytes soundRecord(std::uint16_t id, std::uint8_t format, std::uint32_t samples, std::size_t mp3Bytes) {
    rt::ByteWriter w;
    w.u16(id);
    w.u8(format);
    w.u32(samples);
    w.s16(0);
    w.bytes(Bytes(mp3Bytes, 0x55));
    return tag(Tag::DefineSound, w.take());
}

// A compressed movie ("CWS") of the given body bytes (stage rectangle onwards) and claimed length.
Bytes compressedMovie(const Bytes& body, std::uint32_t length) {
    rt::ByteWriter w;
    for (char c : std::string("CWS")) w.u8(std::uint8_t(c));
    w.u8(14);
    // The claimed length is that of the unpacked movie with its eight header bytes. Only the part
    // after those bytes is compressed, so an honest value is 8 plus the body's size.
    w.u32(length);
    w.bytes(rt::Zlib::deflate(body));
    return w.take();
}

// The body of a small valid movie, from its stage rectangle to its End tag.
Bytes validBody() {
    Bytes f = framed({});
    // Drops the signature, version and length, eight bytes in all, because compressedMovie()
    // writes its own.
    return Bytes(f.begin() + 8, f.end());
}

// An uncompressed movie whose body after the eight header bytes is given as it stands.
Bytes rawBody(const Bytes& body) {
    // Unlike movie(), this leaves the length field at zero.
    return join({{'F', 'W', 'S', 14, 0, 0, 0, 0}, body});
}

// The width goes into five bits, so it can be 31 at most, and each value must fit it: 200000 needs
// 19 signed bits and is written with 20.
Bytes stage(int bits, std::initializer_list<std::int32_t> rect) {
    rt::ByteWriter w;
    w.ub(5, std::uint32_t(bits));
    for (std::int32_t v : rect) w.sb(bits, v);
    w.alignToByte();
    return w.take();
}

}  // namespace

// Each entry holds a file name, the movie's bytes and a piece of text that describes the expected
// complaint. Seeds start from a valid movie or record and change as little as possible, so that
// the intended defect is the one a reader meets.
std::vector<FuzzSeeds::Broken> FuzzSeeds::broken() {
    const Bytes body = validBody();
    // The honest length, from which the seeds below depart by adding 100 or taking away 10.
    const auto length = std::uint32_t(8 + body.size());
    // One opaque pixel: alpha 0xFF and three small colours, four bytes when unpacked.
    const Bytes dot = rt::Zlib::deflate(Bytes{0xFF, 1, 2, 3});
    // The smallest glyph: a byte of style widths, then an end record of zero bits. At two bytes,
    // behind a table of two 16-bit offsets, it makes {4, 6} the correct offsets for a font of one
    // glyph.
    const Bytes glyph = {0x10, 0x00};
    auto withClasses = [](const Bytes& definitions, std::uint16_t id) { return framed(definitions, {{id, "Assets_x"}}); };
    const Bytes good = compressedMovie(body, length);
    Bytes wrongSignature = good;
    wrongSignature[0] = 'Z';
    Bytes notZlib = good;
    // The compressed stream starts at byte 8. Flipping its first byte turns the method number in
    // the low four bits from 8, deflate, to 7, so the stream is refused at its header.
    notZlib[8] ^= 0xFF;
    notZlib[9] ^= 0xFF;
    Bytes endsEarly = good;
    // The last four bytes of a zlib stream are its checksum, so taking six also removes the final
    // two bytes of the compressed data.
    endsEarly.resize(endsEarly.size() - 6);
    // Offsets in the font seeds follow from the table size. With one glyph the table has two
    // entries: four bytes when narrow, so 2 points into the table and 900 past the tag, or eight
    // bytes when wide. The length seeds sit on both sides of the accepted range: 7 is one below 8,
    // and (64 << 20) + 1 is one above 64 MiB, while 40 << 20 is within it but far beyond what the
    // small body can fill.
    return {
        // The header and the compressed body.
        {"error-header-cut.swf", {'C', 'W', 'S', 14, 0x20, 0}, "movie header"},
        {"error-signature.swf", wrongSignature, "signature is not CWS"},
        {"error-length-below-8.swf", compressedMovie(body, 7), "outside 8.."},
        {"error-length-above-cap.swf", compressedMovie(body, (64u << 20) + 1), "outside 8.."},
        {"error-length-beyond-body.swf", compressedMovie(body, 40u << 20), "larger than its compressed body"},
        {"error-length-longer-than-body.swf", compressedMovie(body, length + 100), "expected"},
        {"error-length-shorter-than-body.swf", compressedMovie(body, length - 10), "more than"},
        {"error-body-not-zlib.swf", notZlib, "corrupt"},
        {"error-body-ends-early.swf", endsEarly, "ends early"},
        // The body's framing.
        {"error-stage-cut.swf", rawBody({0x70}), "bit field runs past the end"},
        {"error-stage-empty.swf", rawBody(stage(5, {0, 0, 0, 0})), "stage rectangle"},
        {"error-stage-negative.swf", rawBody(join({stage(15, {6400, 0, 0, 4000}), {0, 0x18, 1, 0, 0, 0}})), "stage rectangle"},
        {"error-stage-too-tall.swf", rawBody(join({stage(20, {0, 6400, 0, 200000}), {0, 0x18, 1, 0, 0, 0}})), "stage rectangle"},
        {"error-frame-count-cut.swf", rawBody(join({stage(14, {0, 6400, 0, 4000}), {0, 0x18, 1}})), "needs 2 more bytes"},
        {"error-no-end-tag.swf", rawBody(join({stage(14, {0, 6400, 0, 4000}), {0, 0x18, 1, 0}, tag(Tag::FrameLabel, text("Doc"))})), "without an End tag"},
        {"error-tag-header-cut.swf", rawBody(join({stage(14, {0, 6400, 0, 4000}), {0, 0x18, 1, 0, 0x40}})), "needs 2 more bytes"},
        {"error-long-length-cut.swf", rawBody(join({stage(14, {0, 6400, 0, 4000}), {0, 0x18, 1, 0, 0xFF, 0x0A, 4, 0}})), "needs 4 more bytes"},
        {"error-short-tag-past-end.swf", rawBody(join({stage(14, {0, 6400, 0, 4000}), {0, 0x18, 1, 0, 0x08, 0x0B, 'D', 0}})), "runs past the end"},
        {"error-long-tag-past-end.swf", rawBody(join({stage(14, {0, 6400, 0, 4000}), {0, 0x18, 1, 0, 0xFF, 0x0A, 0xF0, 0xFF, 0xFF, 0xFF, 'x'}})), "runs past the end"},
        {"error-no-document-class.swf", movie(tag(Tag::End, {})), "names no document class"},
        {"error-string-without-zero.swf", movie(join({tag(Tag::FrameLabel, {'D', 'o', 'c'}), tag(Tag::End, {})})), "terminating zero"},
        // Symbols and classes.
        {"error-symbol-id-0.swf", framed(bitmapRecord(0, 5, 1, 1, dot)), "symbol id 0 is reserved"},
        {"error-symbol-defined-twice.swf", framed(join({bitmapRecord(1, 5, 1, 1, dot), sound(1, false)})), "defined twice"},
        {"error-class-for-undefined-id.swf", withClasses({}, 7), "symbol id 7 that no tag defines"},
        {"error-export-of-undefined-id.swf", framed(exports({{9, "Assets_x"}})), "symbol id 9 that no tag defines"},
        {"error-class-name-empty.swf", framed(bitmapRecord(1, 5, 1, 1, dot), {{1, ""}}), "empty class name"},
        {"error-class-bound-twice.swf", framed(join({bitmapRecord(1, 5, 1, 1, dot), bitmapRecord(2, 5, 1, 1, dot)}), {{1, "Assets_x"}, {2, "Assets_x"}}), "bound twice"},
        {"error-symbol-bound-to-two-classes.swf", framed(bitmapRecord(1, 5, 1, 1, dot), {{1, "Assets_x"}, {1, "Assets_y"}}), "bound to two classes"},
        {"error-font-name-for-a-bitmap.swf", framed(join({bitmapRecord(1, 5, 1, 1, dot), tag(Tag::DefineFontName, {1, 0, 'n', 0, 0})})), "is not a font"},
        {"error-align-zones-for-undefined-id.swf", framed(tag(Tag::DefineFontAlignZones, {4, 0, 0})), "symbol id 4 that no tag defines"},
        // Sounds.
        {"error-sound-not-mp3.swf", withClasses(soundRecord(1, 0x3E, 0, 48), 1), "sound format 3"},
        {"error-sound-rate.swf", withClasses(soundRecord(1, 0x2A, 0, 48), 1), "44,100 Hz"},
        {"error-sound-8-bit.swf", withClasses(soundRecord(1, 0x2D, 0, 48), 1), "44,100 Hz"},
        {"error-sound-sample-count.swf", withClasses(soundRecord(1, 0x2E, 0xFFFFFFFF, 48), 1), "sample count"},
        // Bitmaps.
        {"error-bitmap-format-4.swf", withClasses(bitmapRecord(1, 4, 1, 1, dot), 1), "bitmap format 4"},
        {"error-bitmap-width-0.swf", withClasses(bitmapRecord(1, 5, 0, 5, dot), 1), "out of range"},
        {"error-bitmap-height-0.swf", withClasses(bitmapRecord(1, 5, 5, 0, dot), 1), "out of range"},
        {"error-bitmap-too-wide.swf", withClasses(bitmapRecord(1, 5, 9000, 1, dot), 1), "out of range"},
        {"error-bitmap-too-tall.swf", withClasses(bitmapRecord(1, 5, 1, 9000, dot), 1), "out of range"},
        {"error-bitmap-too-many-pixels.swf", withClasses(bitmapRecord(1, 5, 8000, 8000, dot), 1), "out of range"},
        {"error-bitmap-data-too-short.swf", withClasses(bitmapRecord(1, 5, 4000, 4000, dot), 1), "too short"},
        {"error-bitmap-data-shorter.swf", withClasses(bitmapRecord(1, 5, 2, 1, dot), 1), "holds 4 bytes, 8 expected"},
        {"error-bitmap-data-longer.swf", withClasses(bitmapRecord(1, 5, 1, 1, rt::Zlib::deflate(Bytes(8, 0))), 1), "more than the 4 bytes"},
        {"error-bitmap-red-above-alpha.swf", withClasses(bitmapRecord(1, 5, 1, 1, rt::Zlib::deflate(Bytes{0x10, 0x11, 0, 0})), 1), "colour above its alpha"},
        {"error-bitmap-green-above-alpha.swf", withClasses(bitmapRecord(1, 5, 1, 1, rt::Zlib::deflate(Bytes{0x10, 0, 0x11, 0})), 1), "colour above its alpha"},
        {"error-bitmap-blue-above-alpha.swf", withClasses(bitmapRecord(1, 5, 2, 1, rt::Zlib::deflate(Bytes{0xFF, 0, 0, 0, 0x10, 0, 0, 0x11})), 1), "pixel 1 has colour above"},
        // Fonts and glyphs.
        {"error-font-offset-outside.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 900}, glyphTail(glyph)), 1), "offset 900 outside the tag"},
        {"error-font-offset-in-table.swf", withClasses(rawFont(1, 0x84, "F", 1, {2, 6}, glyphTail(glyph)), 1), "offset 2 outside the tag"},
        {"error-font-code-table-before-glyph.swf", withClasses(rawFont(1, 0x84, "F", 1, {6, 4}, glyphTail(glyph)), 1), "offset 4 outside the tag"},
        {"error-font-wide-offset-outside.swf", withClasses(rawFont(1, 0x8C, "F", 1, {8, 0x10000}, glyphTail(glyph)), 1), "offset 65536 outside"},
        {"error-font-count-beyond-table.swf", withClasses(rawFont(1, 0x84, "F", 60000, {4, 6}, glyphTail(glyph)), 1), "offset table"},
        {"error-font-name-cut.swf", withClasses(tag(Tag::DefineFont3, {1, 0, 0x84, 1, 40, 'F'}, true), 1), "needs 40 more bytes"},
        {"error-font-glyph-without-end.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 5}, glyphTail({0x10})), 1), "glyph 0"},
        {"error-font-glyph-new-styles.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 6}, glyphTail({0x10, 0x40})), 1), "new styles"},
        {"error-font-glyph-far-out.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, std::uint32_t(4 + farOutShape().size())}, glyphTail(farOutShape())), 1), "coordinate out of range"},
        {"error-font-codes-cut.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 6}, {0x10, 0x00, 0x41}), 1), "code table"},
        {"error-font-layout-cut.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 6}, {0x10, 0x00, 0x41, 0, 0, 0}), 1), "code table"},
        {"error-font-bounds-cut.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 6}, {0x10, 0x00, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8}), 1), "bit field runs past the end"},
        {"error-font-kerning-beyond.swf", withClasses(rawFont(1, 0x84, "F", 1, {4, 6}, glyphTail(glyph, 0xFF)), 1), "code table"},
        {"error-font-kerning-cut.swf", withClasses(rawFont(1, 0x80, "F", 1, {4, 6}, {0x10, 0x00, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'A', 'A', 0}), 1), "needs 4 more bytes"},
        {"error-font-defined-twice.swf", framed(join({rawFont(1, 0x84, "F", 0, {2}, {0, 0, 0, 0, 0, 0, 0, 0, 0}), rawFont(1, 0x84, "F", 0, {2}, {0, 0, 0, 0, 0, 0, 0, 0, 0})})), "defined twice"},
    };
}

namespace {
}  // namespace

// Makes one movie for each tag and each length shorter than its full body. The number of seeds is
// therefore the sum of all body sizes, and adding a large tag to everythingTags() adds as many
// files as it has bytes.
std::vector<std::pair<std::string, Bytes>> FuzzSeeds::truncations() {
    std::vector<std::pair<std::string, Bytes>> seeds;
    std::vector<std::pair<std::size_t, Bytes>> tags;
    // Entries may hold several tags, so they are split first; otherwise a cut would fall across
    // the five header tags as if they were one.
    for (const Bytes& t : everythingTags())
        for (auto& part : split(t)) tags.push_back(std::move(part));
    for (std::size_t cut = 0; cut < tags.size(); ++cut) {
        const auto& [headerSize, record] = tags[cut];
        // Shifting out the six length bits leaves the tag code: 0x0AC4 >> 6 is 43.
        const std::uint16_t code = std::uint16_t((record[0] | record[1] << 8) >> 6);
        // A body of four bytes gives cuts at 0, 1, 2 and 3. The full body is left out since it
        // isn't a cut, and an empty body gives no seed.
        for (std::size_t keep = 0; keep + headerSize < record.size(); ++keep) {
            Bytes before;
            // The tags in front stay whole, so a cut tag still finds the symbols it refers to,
            // such as the font that DefineFontName names.
            for (std::size_t i = 0; i < cut; ++i) before.insert(before.end(), tags[i].second.begin(), tags[i].second.end());
            // Only body bytes are taken, because tag() writes a new header with the shortened
            // length. The record's framing therefore stays correct, and the data runs out inside
            // the body. The long header form is kept where the record had it.
            const Bytes body(record.begin() + long(headerSize), record.begin() + long(headerSize + keep));
            // The position in the list keeps names apart when a code occurs twice, as the two
            // sounds and the two bitmaps do.
            seeds.emplace_back("cut-" + std::to_string(cut) + "-code-" + std::to_string(code) + "-at-" + std::to_string(keep) + ".swf",
                               framed(join({before, tag(Tag(code), body, headerSize == 6)}), {}));
        }
    }
    return seeds;
}

// The names become file names and so must differ from each other, those from broken() included.
std::vector<std::pair<std::string, Bytes>> FuzzSeeds::all() {
    std::vector<std::pair<std::string, Bytes>> seeds;
    seeds.emplace_back("header-tags.swf", framed(header()));
    // Code 1000 fits the ten-bit field, whose limit is 1023. The colour tag is put in the long
    // form although its three bytes don't need it, while the 80 letters are too many for the short
    // form, which ends at 62.
    seeds.emplace_back("unknown-and-long-form-tags.swf",
                       framed(join({tag(Tag(1000), {1, 2, 3}), tag(Tag::SetBackgroundColor, {1, 2, 3}, true),
                                    tag(Tag::Metadata, text(std::string(80, 'm')))})));
    seeds.emplace_back("sound-mono.swf",
                       framed(join({sound(1, false), exports({{1, "Assets_beep"}})}), {{1, "Assets_beep"}}));
    seeds.emplace_back("sound-stereo.swf",
                       framed(join({sound(1, true), exports({{1, "Assets_music"}})}), {{1, "Assets_music"}}));
    // The same pixel bytes go out under three format numbers, so the seeds differ only in that
    // byte and the file name.
    for (std::uint8_t format : {3, 4, 5})
        seeds.emplace_back("bitmap-format-" + std::to_string(format) + ".swf",
                           framed(bitmap(1, format), {{1, "Assets_dot"}}));
    // Each flag on its own beside the usual 0x84 (layout, wide codes), and without either.
    for (std::uint8_t flags : {0x84, 0x80, 0x04, 0x00, 0x8C, 0x0C, 0xC4, 0xA4, 0x94, 0x86, 0x85})
        seeds.emplace_back("font-flags-" + hex(flags) + ".swf",
                           framed(join({font(1, flags), fontParts(1)}), {{1, "Assets_feedFont"}}));
    // Fonts at their edges that still read: no glyphs, an empty name, a name cut at a zero byte,
    // no kerning pairs, wide codes and wide offsets with layout.
    seeds.emplace_back("font-without-glyphs.swf",
                       framed(rawFont(1, 0x84, "", 0, {2}, {0, 0, 0, 0, 0, 0, 0, 0}), {{1, "Assets_feedFont"}}));
    // The length of 4 is passed because a string built from the literal alone would stop at the
    // zero byte and hold just "FE". The font uses narrow codes, so one zero byte of the tail is
    // left over after the kerning count.
    seeds.emplace_back("font-name-with-zero.swf",
                       framed(rawFont(1, 0x80, std::string("FE\0D", 4), 1, {4, 6}, glyphTail({0x10, 0x00})), {{1, "Assets_feedFont"}}));
    // The list is a temporary that lives until the loop ends, so names and bytes can be moved out
    // of it; the descriptive text is dropped.
    for (auto& b : broken()) seeds.emplace_back(std::move(b.name), std::move(b.bytes));
    seeds.emplace_back("everything.swf", framed(join({header(), sound(1, false), sound(2, true), bitmap(3, 5), font(4, 0x84),
                                                      fontParts(4), bitmap(5, 5),
                                                      exports({{1, "Assets_beep"}, {2, "Assets_music"}})}),
                                                kEverythingClasses));
    return seeds;
}

}  // namespace fuzzseeds
