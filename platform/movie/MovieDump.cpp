/*
 * Lists a movie file as text and converts it between its compressed and uncompressed forms.
 * describe and uncompressed run MovieReader::read before they touch the header bytes, while
 * compressed checks its own input. In both forms the first 8 bytes stay plain, holding signature,
 * version and length, and only what follows goes through Zlib.
 */
#include "movie/MovieDump.h"

#include <cstdio>
#include <sstream>

#include "movie/ByteWriter.h"
#include "movie/MovieError.h"
#include "movie/MovieReader.h"
#include "movie/Zlib.h"

namespace rt {

namespace {

const char* tagLabel(std::uint16_t code) {
    switch (code) {
    case 0: return "End";
    case 1: return "ShowFrame";
    case 9: return "SetBackgroundColor";
    case 14: return "DefineSound";
    case 36: return "DefineBitsLossless2";
    case 41: return "ProductInfo";
    case 43: return "FrameLabel";
    case 56: return "ExportAssets";
    case 65: return "ScriptLimits";
    case 69: return "FileAttributes";
    case 73: return "DefineFontAlignZones";
    case 75: return "DefineFont3";
    case 76: return "SymbolClass";
    case 77: return "Metadata";
    case 88: return "DefineFontName";
    // describe prints the code beside the label, so a tag without a name here can still be told
    // apart.
    default: return "unknown";
    }
}

// The length field of a header that MovieReader has accepted.
std::uint32_t fileLength(std::span<const std::uint8_t> file) {
    // The top byte is made unsigned before its shift, since a value of 128 or more would reach the
    // sign bit of an int.
    return file[4] | file[5] << 8 | file[6] << 16 | std::uint32_t(file[7]) << 24;
}

std::string hex(std::uint32_t v, int digits) {
    char buffer[16];
    // digits is a minimum: 5 with 2 digits gives 0x05, and a longer value is not cut. Even 8
    // digits fit the buffer.
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, v);
    return buffer;
}

}  // namespace

std::string MovieDump::describe(std::span<const std::uint8_t> file) {
    std::shared_ptr<Movie> movie = MovieReader::read(file);
    std::vector<MovieReader::TagInfo> tags = MovieReader::listTags(file);
    std::ostringstream out;
    // The cast makes the version print as a number, where a byte type would print as a character.
    // The frame rate is 8.8 fixed point: 0x1880 has 24 in its high byte and 128 * 100 / 256 = 50
    // below, so it prints as 24.50.
    out << "signature CWS\n"
        << "version " << int(movie->version) << "\n"
        << "file length " << fileLength(file) << "\n"
        << "stage " << movie->stageWidthTwips << " x " << movie->stageHeightTwips << " twips ("
        << movie->stageWidth() << " x " << movie->stageHeight() << " px)\n"
        << "frame rate " << (movie->frameRate88 >> 8) << "." << ((movie->frameRate88 & 0xFF) * 100 / 256) << "\n"
        << "frame count " << movie->frameCount << "\n"
        << "file attributes " << hex(movie->fileAttributes, 2) << "\n"
        << "script limits " << movie->maxRecursionDepth << " " << movie->scriptTimeoutSeconds << "\n"
        << "background " << hex(movie->backgroundRgb, 6) << "\n"
        << "document class " << movie->documentClass << "\n";
    out << "tags " << tags.size() << "\n";
    for (const MovieReader::TagInfo& t : tags)
        out << "  " << tagLabel(t.code) << " (" << t.code << ") " << t.length << " bytes\n";
    out << "symbols " << movie->symbols.size() << "\n";
    for (const MovieSymbol& s : movie->symbols) {
        out << "  " << s.id << " " << s.className << " ";
        // Each case reads only the member that belongs to its kind. A new kind needs a case of its
        // own, or its line ends after the class name.
        switch (s.kind) {
        case MovieSymbol::Kind::Bitmap: out << "bitmap " << s.bitmap->width() << " x " << s.bitmap->height(); break;
        case MovieSymbol::Kind::Sound:
            out << "sound " << (s.sound->stereo ? "stereo " : "mono ") << s.sound->sampleCount << " samples";
            break;
        case MovieSymbol::Kind::Font:
            out << "font " << s.font->family << " " << s.font->glyphs.size() << " glyphs";
            break;
        }
        out << "\n";
    }
    return out.str();
}

std::vector<std::uint8_t> MovieDump::uncompressed(std::span<const std::uint8_t> file) {
    // Called for its checks alone, and the result is dropped. It has to come first, because the
    // length and the 8-byte copy below rely on a header that has been accepted.
    MovieReader::read(file);
    std::uint32_t length = fileLength(file);
    std::vector<std::uint8_t> out(file.begin(), file.begin() + 8);
    // The two signatures, CWS and FWS, differ in this letter only. Version and length carry over
    // unchanged, because the length counts the uncompressed file in both forms.
    out[0] = 'F';
    out.resize(length);
    Zlib::inflateExact(file.subspan(8), out.data() + 8, length - 8, "movie body");
    return out;
}

std::vector<std::uint8_t> MovieDump::compressed(std::span<const std::uint8_t> file) {
    // The size test stands first, so a shorter file is refused before its bytes are looked at.
    if (file.size() < 8 || file[0] != 'F' || file[1] != 'W' || file[2] != 'S')
        throw MovieError("not an uncompressed movie (signature is not FWS)");
    ByteWriter out;
    out.bytes(std::vector<std::uint8_t>{'C', 'W', 'S', file[3]});
    // Taken from the input's real size, not copied from its header; uncompressed later sizes its
    // output by this field.
    out.u32(static_cast<std::uint32_t>(file.size()));
    out.bytes(Zlib::deflate(file.subspan(8)));
    return out.take();
}

}  // namespace rt
