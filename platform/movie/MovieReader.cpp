/*
 * Turns the bytes of a compressed movie into a Movie, or into a plain list of its tags. walk()
 * checks the header, inflates the body and cuts it into one slice per tag, which it hands to a
 * callback. For a full read the callback is TagParser, which files each definition under its id so
 * that later tags can refer back to it; a reference ahead of its definition fails. finish() has to
 * run after the last tag, as it settles the document class and drops symbols that got no class
 * name. readFile() puts loading from disk in front and turns a MovieError into a null result with
 * a message.
 */
#include "movie/MovieReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

#include "movie/ByteReader.h"
#include "movie/FontRecord.h"
#include "movie/MovieError.h"
#include "movie/MovieTag.h"
#include "movie/Zlib.h"

namespace rt {

namespace {

// Reads the tags of one body into a movie; keeps the per-file state the tags refer to.
class TagParser {
public:
    explicit TagParser(Movie& movie) : movie_(movie) {}

    // Returns false at the End tag.
    bool parse(std::uint16_t code, ByteReader& tag) {
        switch (static_cast<MovieTag>(code)) {
        case MovieTag::End: return false;
        case MovieTag::FileAttributes: movie_.fileAttributes = tag.u32(); break;
        case MovieTag::Metadata: movie_.metadata = tag.string(); break;
        case MovieTag::ScriptLimits:
            movie_.maxRecursionDepth = tag.u16();
            movie_.scriptTimeoutSeconds = tag.u16();
            break;
        case MovieTag::SetBackgroundColor: {
            // Declarators are evaluated from left to right, so the bytes are taken in the order
            // red, green, blue: 0x12, 0x34, 0x56 gives 0x123456.
            std::uint32_t r = tag.u8(), g = tag.u8(), b = tag.u8();
            movie_.backgroundRgb = r << 16 | g << 8 | b;
            break;
        }
        case MovieTag::FrameLabel: frameLabel_ = tag.string(); break;
        case MovieTag::DefineSound: sound(tag); break;
        case MovieTag::DefineBitsLossless2: bitmap(tag); break;
        case MovieTag::DefineFont3: {
            std::uint16_t id = tag.u16();
            // The right side of an assignment is evaluated first, so the font is read before add()
            // creates its symbol.
            add(tag, id, MovieSymbol::Kind::Font).font = FontRecord::readFont(tag);
            break;
        }
        // The zones themselves are not kept; the call only checks that the id belongs to a font
        // defined earlier.
        case MovieTag::DefineFontAlignZones: fontOf(tag, tag.u16()); break;
        case MovieTag::DefineFontName: {
            FontData& font = fontOf(tag, tag.u16());
            font.displayName = tag.string();
            font.copyright = tag.string();
            break;
        }
        case MovieTag::ExportAssets:
            for (std::uint16_t n = tag.u16(); n > 0; --n) {
                // Only the id is checked. The name is read to get to the next entry and then
                // dropped, as class names come from SymbolClass.
                symbolIndex(tag, tag.u16());
                tag.string();
            }
            break;
        case MovieTag::SymbolClass: symbolClasses(tag); break;
        default: break;  // unknown or unused: skipped
        }
        return true;
    }

    void finish() {
        // A class bound to id 0 by SymbolClass wins; the frame label only stands in when there is
        // none.
        if (documentClass_.empty()) documentClass_ = frameLabel_;
        if (documentClass_.empty()) MovieError::raise("movie names no document class");
        movie_.documentClass = documentClass_;
        // Unnamed symbols can go only now: ids_ holds positions in movie_.symbols, which this
        // compaction shifts. No tag may be parsed afterwards.
        std::vector<MovieSymbol> named;
        for (MovieSymbol& s : movie_.symbols)
            if (!s.className.empty()) named.push_back(std::move(s));
        movie_.symbols = std::move(named);
    }

private:
    // The reference returned points into the symbol vector, so it holds only until the next add().
    MovieSymbol& add(const ByteReader& tag, std::uint16_t id, MovieSymbol::Kind kind) {
        if (id == 0) tag.fail("symbol id 0 is reserved for the document class");
        // The size before the append is the position the new symbol gets: the first one is filed
        // under 0.
        if (!ids_.emplace(id, movie_.symbols.size()).second) tag.fail("symbol id {} defined twice", {id});
        MovieSymbol& s = movie_.symbols.emplace_back();
        s.kind = kind;
        s.id = id;
        return s;
    }

    std::size_t symbolIndex(const ByteReader& tag, std::uint16_t id) {
        auto it = ids_.find(id);
        if (it == ids_.end()) tag.fail("refers to symbol id {} that no tag defines", {id});
        return it->second;
    }

    FontData& fontOf(const ByteReader& tag, std::uint16_t id) {
        MovieSymbol& s = movie_.symbols[symbolIndex(tag, id)];
        if (s.kind != MovieSymbol::Kind::Font) tag.fail("symbol id {} is not a font", {id});
        return *s.font;
    }

    void sound(ByteReader& tag) {
        std::uint16_t id = tag.u16();
        std::uint8_t format = tag.u8();
        // The upper four bits are the codec, the next two the rate, then one bit for 16-bit
        // samples and one for stereo. So 0x2F passes as stereo and 0x2E as mono.
        if (format >> 4 != 2) tag.fail("sound format {} (only MP3 is played)", {format >> 4});
        if ((format >> 2 & 3) != 3 || !(format & 2)) tag.fail("sound not 44,100 Hz 16-bit");
        auto sound = std::make_shared<SoundAsset>();
        sound->stereo = format & 1;
        sound->sampleCount = tag.u32();
        tag.s16();  // seek samples
        // The limit below for 2400 bytes is 2400 / 24 * 1152 + 1152 = 116,352 samples; the extra
        // 1152 makes up for the division rounding down.
        std::span<const std::uint8_t> mp3 = tag.rest();
        // An MP3 frame of at least 24 bytes carries at most 1152 samples per channel.
        if (sound->sampleCount > mp3.size() / 24 * 1152 + 1152) tag.fail("sample count larger than its MP3 data can hold");
        sound->mp3.assign(mp3.begin(), mp3.end());
        add(tag, id, MovieSymbol::Kind::Sound).sound = std::move(sound);
    }

    void bitmap(ByteReader& tag) {
        std::uint16_t id = tag.u16();
        std::uint8_t format = tag.u8();
        if (format != 5) tag.fail("bitmap format {} (only 32-bit ARGB)", {format});
        int width = tag.u16(), height = tag.u16();
        // The side limit alone would let 8192 x 8192 through, which is 67,108,864 pixels. The area
        // limit of 16,777,216 is reached at 4096 x 4096.
        if (width == 0 || height == 0 || width > MovieReader::kMaxBitmapSide || height > MovieReader::kMaxBitmapSide ||
            std::size_t(width) * height > MovieReader::kMaxBitmapPixels)
            tag.fail("bitmap size {} x {} out of range", {width, height});
        std::size_t bytes = std::size_t(width) * height * 4;
        std::span<const std::uint8_t> stream = tag.rest();
        // Checked before the pixels are allocated, so a few stored bytes cannot claim a huge
        // bitmap.
        if (!Zlib::plausibleInflatedSize(stream.size(), bytes))
            tag.fail("bitmap data too short for {} x {}", {width, height});
        // Counted over the whole movie and before allocating. A bitmap of the largest area takes
        // 64 MiB, so eight of them fit in the 512 MiB and a ninth fails.
        totalBitmapBytes_ += bytes;
        if (totalBitmapBytes_ > MovieReader::kMaxTotalBitmapBytes) tag.fail("bitmaps larger than allowed in all");

        static_assert(MovieReader::kMaxBitmapSide <= BitmapData::kMaxSide, "the bitmap holds every stored pixel");
        // The stored bytes (A, R, G, B of each pixel) are inflated straight into the bitmap's
        // pixels and each is then turned, in place, into its 0xAARRGGBB word.
        auto bitmap = std::make_shared<BitmapData>(width, height);
        // The loop below treats the pixels as one run of width * height words, with no gap between
        // rows.
        std::uint32_t* out = bitmap->pixels();
        auto* argb = reinterpret_cast<std::uint8_t*>(out);
        Zlib::inflateExact(stream, argb, bytes, MovieError::format("{} bitmap pixels", {tag.what()}));
        for (std::size_t i = 0; i < bytes; i += 4) {
            // All four bytes are copied out before the word is stored, because the word overwrites
            // those same bytes. Stored bytes 80 40 20 10 become 0x80402010.
            std::uint8_t a = argb[i], r = argb[i + 1], g = argb[i + 2], b = argb[i + 3];
            // The colours are premultiplied, so none may exceed its alpha: with alpha 0x80, red
            // 0x80 passes and 0x81 fails. The number reported counts pixels row by row from 0.
            if (r > a || g > a || b > a)
                tag.fail("bitmap pixel {} has colour above its alpha", {i / 4});
            out[i / 4] = std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
        }
        // The symbol is added last, once its pixels are complete and checked.
        add(tag, id, MovieSymbol::Kind::Bitmap).bitmap = std::move(bitmap);
    }

    void symbolClasses(ByteReader& tag) {
        for (std::uint16_t n = tag.u16(); n > 0; --n) {
            std::uint16_t id = tag.u16();
            std::string name = tag.string();
            if (name.empty()) tag.fail("empty class name");
            // The set lives as long as the parser, so a name is also refused when a second
            // SymbolClass tag repeats it. The document class name counts as well.
            if (!classNames_.insert(name).second) tag.fail("class {} bound twice", {name});
            // Id 0 stands for the document class and has no symbol behind it, which is why add()
            // refuses it as a symbol id.
            if (id == 0) {
                documentClass_ = name;
                continue;
            }
            MovieSymbol& s = movie_.symbols[symbolIndex(tag, id)];
            if (!s.className.empty()) tag.fail("symbol id {} bound to two classes", {id});
            s.className = std::move(name);
        }
    }

    Movie& movie_;
    // Symbol id to position in movie_.symbols. A position stays right when the vector grows, where
    // a pointer would dangle.
    std::map<std::uint16_t, std::size_t> ids_;
    std::set<std::string> classNames_;
    // Kept apart until finish(), so the choice between them does not depend on which tag comes
    // first.
    std::string frameLabel_, documentClass_;
    std::size_t totalBitmapBytes_ = 0;
};

}  // namespace

namespace {

// Checks and inflates the file, reads the header fields into `movie` and hands every tag, each in
// its own slice, to `onTag` until End (or until onTag returns false).
template <typename OnTag>
void walk(std::span<const std::uint8_t> file, Movie& movie, OnTag onTag) {
    // The first 8 bytes (signature, version, length) are stored plain; everything after them is
    // one zlib stream.
    ByteReader header(file, "movie header");
    std::span<const std::uint8_t> signature = header.bytes(3);
    if (signature[0] != 'C' || signature[1] != 'W' || signature[2] != 'S')
        MovieError::raise("not a compressed movie file (signature is not CWS)");
    movie.version = header.u8();
    std::uint32_t length = header.u32();
    // The length counts the 8 header bytes plus the inflated body, so 1000 means a body of 992
    // bytes. The lower limit keeps the subtraction below from wrapping round.
    if (length < 8 || length > MovieReader::kMaxFileLength)
        MovieError::raise("movie header: file length {} outside 8..{}", {length, MovieReader::kMaxFileLength});
    std::span<const std::uint8_t> stream = header.rest();
    std::size_t bodySize = length - 8;
    // Has to come before the buffer is allocated, as the length is so far only a claim of the
    // file.
    if (!Zlib::plausibleInflatedSize(stream.size(), bodySize))
        MovieError::raise("movie header: file length {} larger than its compressed body can hold", {length});
    std::vector<std::uint8_t> bodyBytes(bodySize);
    Zlib::inflateExact(stream, bodyBytes.data(), bodySize, "movie body");

    ByteReader body(bodyBytes, "movie body");
    // Five bits give the width of each of the four signed numbers that follow, which are read in
    // the order written here.
    int bits = static_cast<int>(body.ub(5));
    std::int64_t xMin = body.sb(bits), xMax = body.sb(bits), yMin = body.sb(bits), yMax = body.sb(bits);
    // A pixel is 20 twips, so a stage side may be at most 8192 * 20 = 163,840 twips.
    constexpr std::int64_t kMaxTwips = MovieReader::kMaxBitmapSide * 20;
    if (xMax - xMin <= 0 || yMax - yMin <= 0 || xMax - xMin > kMaxTwips || yMax - yMin > kMaxTwips)
        MovieError::raise("movie header: stage rectangle out of range");
    // Only the extent is kept; the position of the rectangle's corner is dropped. The range check
    // above makes the narrowing to int lossless.
    movie.stageWidthTwips = static_cast<int>(xMax - xMin);
    movie.stageHeightTwips = static_cast<int>(yMax - yMin);
    movie.frameRate88 = body.u16();
    movie.frameCount = body.u16();

    for (std::size_t index = 0;; ++index) {
        std::size_t at = body.position();
        if (body.atEnd()) MovieError::raise("movie body ends without an End tag");
        std::uint16_t codeAndLength = body.u16();
        // The upper ten bits are the code and the lower six the length: 0x0243 is code 9 with 3
        // bytes. A length of 0x3F means that the real one follows in 32 bits.
        std::uint16_t code = codeAndLength >> 6;
        std::size_t size = codeAndLength & 0x3F;
        if (size == 0x3F) size = body.u32();
        // Offsets count from the start of the inflated file, hence the 8 for the header that is
        // not in the body.
        std::string what = MovieError::format("tag {} (code {}) at byte {}", {index, code, 8 + at});
        if (size > body.remaining()) MovieError::raise("{}: length {} runs past the end of the movie", {what, size});
        // The next round starts behind the slice however little of it onTag reads, which is how
        // tags with an unknown code are skipped.
        ByteReader tag = body.slice(size, std::move(what));
        // The callback sees End before the loop stops. The code is tested here too because a
        // callback may return true for it, as the one in listTags() does.
        if (!onTag(code, 8 + at, tag) || code == static_cast<std::uint16_t>(MovieTag::End)) break;
    }
}

}  // namespace

namespace {

// What a file that is not a regular file is, for the message.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

void requireRegular(const std::string& path, const struct stat& info, std::size_t maxBytes) {
    // The type is checked before the size, since st_size is the length of the contents only for a
    // regular file.
    if (!S_ISREG(info.st_mode)) throw MovieError(path + " is " + kindOf(info.st_mode) + ", not a movie file");
    // A compressed file is never much larger than the largest body it may hold.
    if (std::uint64_t(info.st_size) > maxBytes)
        throw MovieError(path + " is a file of " + std::to_string(info.st_size) + " bytes, larger than a movie may be");
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    // Negative when the open failed; there is then nothing to close.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::vector<std::uint8_t> MovieReader::readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Anyone may put something of the movie's name in a shared temporary folder. Only a regular
    // file (also behind a symbolic link) is read: the path is looked at before it is opened, so no
    // device is ever opened, and the opened file once more, as the name may have been replaced in
    // between. The open never blocks, not even on a named pipe without a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw MovieError("cannot open " + path + ": " + std::strerror(errno));
    requireRegular(path, info, maxBytes);
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) throw MovieError("cannot open " + path + ": " + std::strerror(errno));
    if (::fstat(file.fd, &info) != 0) throw MovieError("cannot read " + path + ": " + std::strerror(errno));
    // The size used below comes from this second look, at the file that is really open.
    requireRegular(path, info, maxBytes);

    // Bytes added to the file after this point are not read. An empty file gives an empty vector
    // and no error here.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before any byte was read; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 is the end of the file before the expected size, so the file shrank while
        // it was being read. errno means something only when n is negative.
        if (n <= 0) throw MovieError("cannot read " + path + (n < 0 ? ": " + std::string(std::strerror(errno)) : ": it became shorter"));
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::shared_ptr<Movie> MovieReader::read(std::span<const std::uint8_t> file) {
    auto movie = std::make_shared<Movie>();
    TagParser parser(*movie);
    // The parser and walk() fill the same Movie: walk() the header fields, the parser everything
    // that comes from tags.
    walk(file, *movie, [&](std::uint16_t code, std::size_t, ByteReader& tag) { return parser.parse(code, tag); });
    parser.finish();
    return movie;
}

std::vector<MovieReader::TagInfo> MovieReader::listTags(std::span<const std::uint8_t> file) {
    // Only a place for walk() to put the header fields; it is thrown away.
    Movie movie;
    std::vector<TagInfo> tags;
    walk(file, movie, [&](std::uint16_t code, std::size_t offset, ByteReader& tag) {
        // Nothing has been read from the slice yet, so what remains is the full length of the
        // tag's body.
        tags.push_back({code, offset, tag.remaining()});
        return true;
    });
    return tags;
}

std::shared_ptr<Movie> MovieReader::readFile(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> bytes;
    try {
        // The extra 1 MiB leaves room for data that does not shrink, where the zlib stream is
        // slightly larger than its contents.
        bytes = readRegularFile(path, kMaxFileLength + (1u << 20));
        return read(bytes);
    } catch (const MovieError& e) {
        // Only a MovieError ends up here; other exceptions, such as a failed allocation, reach the
        // caller. On success *error is left untouched.
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace rt
