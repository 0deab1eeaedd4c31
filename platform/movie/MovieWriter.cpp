/*
 * Packs a Movie into the bytes of a compressed movie file. orderSymbols() first settles the order
 * and the ids; each tag's body is then built in a buffer of its own, because writeTag() puts the
 * size in front of it. The id and name pairs gathered on the way fill the two tables near the end,
 * so every definition precedes the tags that refer to it. At last the whole body is compressed
 * behind a plain 8-byte header. Movies that cannot be written end in std::invalid_argument.
 */
#include "movie/MovieWriter.h"

#include <set>
#include <stdexcept>

#include "movie/ByteWriter.h"
#include "movie/FontRecord.h"
#include "movie/MovieReader.h"
#include "movie/MovieTag.h"
#include "movie/Zlib.h"

namespace rt {

namespace {

std::vector<std::uint8_t> soundBody(std::uint16_t id, const SoundAsset& sound) {
    ByteWriter b;
    b.u16(id);
    b.u8(sound.stereo ? 0x2F : 0x2E);  // MP3, 44,100 Hz, 16-bit
    b.u32(sound.sampleCount);
    b.s16(0);  // seek samples
    b.bytes(sound.mp3);
    return b.take();
}

std::vector<std::uint8_t> bitmapBody(std::uint16_t id, const BitmapData& bitmap) {
    ByteWriter b;
    b.u16(id);
    // The 32-bit ARGB format, the only one the reader takes.
    b.u8(5);
    b.u16(static_cast<std::uint16_t>(bitmap.width()));
    b.u16(static_cast<std::uint16_t>(bitmap.height()));
    std::vector<std::uint8_t> argb;
    argb.reserve(std::size_t(bitmap.width()) * bitmap.height() * 4);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            std::uint32_t p = bitmap.scanLine(y)[x];  // premultiplied 0xAARRGGBB
            // Shifting gives alpha first on any machine, whatever its byte order: 0x80402010 is
            // stored as 80 40 20 10.
            for (int shift : {24, 16, 8, 0}) argb.push_back(std::uint8_t(p >> shift));
        }
    // Only the pixels are compressed here, as the reader needs id, format and size before it
    // inflates them.
    b.bytes(Zlib::deflate(argb));
    return b.take();
}

// The symbols in file order (sounds first) with their final ids.
std::vector<std::pair<const MovieSymbol*, std::uint16_t>> orderSymbols(const Movie& movie) {
    // The pointers refer into movie.symbols, so the result is good only while the movie lives
    // unchanged.
    std::vector<const MovieSymbol*> ordered;
    for (const MovieSymbol& s : movie.symbols)
        if (s.kind == MovieSymbol::Kind::Sound) ordered.push_back(&s);
    for (const MovieSymbol& s : movie.symbols)
        if (s.kind != MovieSymbol::Kind::Sound) ordered.push_back(&s);

    // All preset ids are gathered before any is handed out; otherwise a new id could take one that
    // a later symbol carries.
    std::set<std::uint16_t> used;
    std::set<std::string> names;
    for (const MovieSymbol* s : ordered) {
        // Id 0 means "not chosen yet", so it may occur many times.
        if (s->id != 0 && !used.insert(s->id).second)
            throw std::invalid_argument("two symbols with id " + std::to_string(s->id));
        if (s->className.empty() || !names.insert(s->className).second)
            throw std::invalid_argument("symbol class name empty or used twice: '" + s->className + "'");
    }
    std::vector<std::pair<const MovieSymbol*, std::uint16_t>> result;
    // With preset ids 0, 1, 0 the symbols get 2, 1, 3.
    std::uint16_t next = 1;
    for (const MovieSymbol* s : ordered) {
        std::uint16_t id = s->id;
        if (id == 0) {
            while (used.count(next)) ++next;
            // After 65535 the counter wraps to 0, which is never in `used`, so the search stops
            // there and 0 means that no id is left.
            if (next == 0) throw std::invalid_argument("more than 65535 symbols");
            id = next;
            used.insert(id);
        }
        result.emplace_back(s, id);
    }
    return result;
}

}  // namespace

std::vector<std::uint8_t> MovieWriter::idNameList(const std::vector<std::pair<std::uint16_t, std::string>>& entries) {
    ByteWriter b;
    b.u16(static_cast<std::uint16_t>(entries.size()));
    for (const auto& [id, name] : entries) {
        b.u16(id);
        b.string(name);
    }
    return b.take();
}

void MovieWriter::writeTag(ByteWriter& out, MovieTag tag, const std::vector<std::uint8_t>& body, bool longForm) {
    // The code takes the upper ten bits, so it has to be below 1024 to survive the shift.
    std::uint16_t code = static_cast<std::uint16_t>(tag) << 6;
    // 0x3F in the length bits announces the long form, so 62 bytes is the most a short header can
    // state.
    if (longForm || body.size() >= 0x3F) {
        out.u16(code | 0x3F);
        out.u32(static_cast<std::uint32_t>(body.size()));
    } else {
        out.u16(code | static_cast<std::uint16_t>(body.size()));
    }
    out.bytes(body);
}

std::vector<std::uint8_t> MovieWriter::write(const Movie& movie, std::vector<std::string>* wideOffsetFonts) {
    if (movie.documentClass.empty()) throw std::invalid_argument("movie without a document class");
    ByteWriter body;
    // One bit width serves all four numbers of the rectangle, so the wider side decides it.
    int rectBits = std::max(ByteWriter::signedBits(movie.stageWidthTwips), ByteWriter::signedBits(movie.stageHeightTwips));
    body.ub(5, rectBits);
    // Left, right, top, bottom: the stage starts at 0, so its right and bottom edges equal its
    // width and height.
    for (int v : {0, movie.stageWidthTwips, 0, movie.stageHeightTwips}) body.sb(rectBits, v);
    body.u16(movie.frameRate88);
    body.u16(movie.frameCount);

    // Shared by the small tags below, which relies on take() leaving it empty for the next one.
    ByteWriter t;
    t.u32(movie.fileAttributes);
    writeTag(body, MovieTag::FileAttributes, t.take());
    t.string(movie.metadata);
    writeTag(body, MovieTag::Metadata, t.take());
    t.u16(movie.maxRecursionDepth);
    t.u16(movie.scriptTimeoutSeconds);
    writeTag(body, MovieTag::ScriptLimits, t.take());
    for (int shift : {16, 8, 0}) t.u8(std::uint8_t(movie.backgroundRgb >> shift));
    writeTag(body, MovieTag::SetBackgroundColor, t.take());
    t.u32(0);   // product: our own packer
    t.u32(0);   // edition
    t.u8(1);    // major
    t.u8(0);    // minor
    t.u64(1);   // build
    t.u64(0);   // compile date: fixed, so that packing is reproducible
    writeTag(body, MovieTag::ProductInfo, t.take());
    t.string(movie.documentClass);
    writeTag(body, MovieTag::FrameLabel, t.take());

    std::vector<std::pair<std::uint16_t, std::string>> exports, classes;
    for (const auto& [s, id] : orderSymbols(movie)) {
        switch (s->kind) {
        case MovieSymbol::Kind::Sound:
            if (!s->sound) throw std::invalid_argument(s->className + " has no sound data");
            writeTag(body, MovieTag::DefineSound, soundBody(id, *s->sound));
            exports.emplace_back(id, s->className);
            break;
        case MovieSymbol::Kind::Bitmap:
            if (!s->bitmap || s->bitmap->isNull()) throw std::invalid_argument(s->className + " has no picture");
            writeTag(body, MovieTag::DefineBitsLossless2, bitmapBody(id, *s->bitmap), true);
            break;
        case MovieSymbol::Kind::Font: {
            if (!s->font) throw std::invalid_argument(s->className + " has no font data");
            // Wide offsets are used only for a font that does not fit the narrow ones.
            bool wide = !FontRecord::fitsNarrowOffsets(*s->font);
            if (wide && wideOffsetFonts) wideOffsetFonts->push_back(s->font->family);
            // The font goes first, as the two tags after it name its id and the reader refuses an
            // id that is not defined yet.
            writeTag(body, MovieTag::DefineFont3, FontRecord::writeFont(id, *s->font, wide));
            writeTag(body, MovieTag::DefineFontAlignZones, FontRecord::writeAlignZones(id, *s->font));
            writeTag(body, MovieTag::DefineFontName, FontRecord::writeName(id, *s->font));
            break;
        }
        }
        classes.emplace_back(id, s->className);
    }
    // Written even without sounds; the list is then just a count of 0.
    writeTag(body, MovieTag::ExportAssets, idNameList(exports));
    // Id 0 binds the document class, which the reader prefers to the frame label.
    classes.emplace_back(0, movie.documentClass);
    writeTag(body, MovieTag::SymbolClass, idNameList(classes));
    writeTag(body, MovieTag::ShowFrame, {});
    writeTag(body, MovieTag::End, {});

    // The same limit the reader applies, tested before the work of compressing; it also keeps the
    // length within 32 bits.
    if (8 + body.size() > MovieReader::kMaxFileLength) throw std::invalid_argument("movie larger than a player reads");
    std::vector<std::uint8_t> compressed = Zlib::deflate(body.data());
    ByteWriter file;
    file.bytes(std::vector<std::uint8_t>{'C', 'W', 'S', movie.version});
    // The size of the inflated file with its header, not of the bytes written here.
    file.u32(static_cast<std::uint32_t>(8 + body.size()));
    file.bytes(compressed);
    return file.take();
}

}  // namespace rt
