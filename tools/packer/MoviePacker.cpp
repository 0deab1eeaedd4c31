/*
 * Loads every asset the manifests name into memory and gathers them as the symbols of one movie.
 * pack() takes the manifests in the order given; for each entry the MP3, picture or font loader
 * fills the matching member of a new symbol. The first failure is thrown on, so the caller gets a
 * complete movie or none.
 */
#include "MoviePacker.h"

#include <QImage>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Manifest.h"
#include "Mp3Info.h"
#include "fontfile/FontFile.h"

namespace packer {

namespace {

// A manifest gives design size 0 for an outline font; its curves are then approximated within a
// tenth of a pixel at this many pixels per em, larger than any text the games draw.
constexpr int kOutlineDesignSize = 64;

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<rt::BitmapData> loadPicture(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) throw std::runtime_error("cannot read picture " + path);
    // Tested before the conversion and the BitmapData, which both allocate by size.
    if (image.width() > rt::BitmapData::kMaxSide || image.height() > rt::BitmapData::kMaxSide)
        throw std::runtime_error("picture too large: " + path);
    // Gives four bytes a pixel with premultiplied alpha, whatever the file's format was; the row
    // copy below counts on that size.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto bitmap = std::make_shared<rt::BitmapData>(image.width(), image.height());
    // Copied by rows through each side's own row pointer, so the two need not share a stride.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bitmap->scanLine(y), image.constScanLine(y), std::size_t(image.width()) * 4);
    return bitmap;
}

}  // namespace

rt::Movie MoviePacker::pack(const std::vector<std::string>& manifests, const std::string& documentClass,
                            int stageWidth, int stageHeight) {
    rt::Movie movie;
    // A twip is a twentieth of a pixel: 320 pixels become 6400.
    movie.stageWidthTwips = stageWidth * 20;
    movie.stageHeightTwips = stageHeight * 20;
    movie.documentClass = documentClass;
    movie.metadata =
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<dc:format>application/x-shockwave-flash</dc:format><dc:title>" + documentClass +
        "</dc:title><dc:creator>movie_pack</dc:creator></rdf:Description></rdf:RDF>";
    for (const std::string& manifest : manifests) {
        for (const Manifest::Entry& e : Manifest::read(manifest)) {
            rt::MovieSymbol s;
            s.className = e.className;
            // Covers loading only. Errors from Manifest::read() already name their line and pass
            // by this handler, so the place is not put in front twice.
            try {
                switch (e.kind) {
                case Manifest::Entry::Kind::Sound: {
                    Mp3Info mp3 = Mp3Info::read(readBytes(e.path), e.path);
                    s.kind = rt::MovieSymbol::Kind::Sound;
                    // The frames are moved, not copied; mp3 is not used again.
                    s.sound = std::make_shared<rt::SoundAsset>(rt::SoundAsset{mp3.stereo, mp3.sampleCount, std::move(mp3.frames)});
                    break;
                }
                case Manifest::Entry::Kind::Bitmap:
                    s.kind = rt::MovieSymbol::Kind::Bitmap;
                    s.bitmap = loadPicture(e.path);
                    break;
                case Manifest::Entry::Kind::Font: {
                    std::string error;
                    s.kind = rt::MovieSymbol::Kind::Font;
                    // A design size of 12 is passed on as 12; 0 or less becomes 64.
                    int size = e.designSize > 0 ? e.designSize : kOutlineDesignSize;
                    s.font = rt::FontFile::load(e.path, e.family, e.codeRanges, size, &error);
                    // The font loader reports failure by a null result; throwing turns it into the
                    // same kind of error as the other assets give.
                    if (!s.font) throw std::runtime_error(error);
                    break;
                }
                }
            } catch (const std::exception& ex) {
                throw std::runtime_error(e.where + ": " + ex.what());
            }
            movie.symbols.push_back(std::move(s));
        }
    }
    return movie;
}

}  // namespace packer
