/*
 * Builds an asset folder step by step: the adding calls write their files at once and queue a
 * manifest line in lines_, and bitmaps also join the contact sheet. The manifest keeps the order
 * of the calls. finish() has to come last, because it writes lines_ and sheet_ as they stand at
 * that moment.
 */
#include "common/AssetSet.h"

#include <fstream>
#include <stdexcept>

#include "common/Mp3Encoder.h"
#include "common/PngWriter.h"

namespace assets {

namespace {
// A failed open leaves the stream in a failed state, so the single check after the write reports
// that as well.
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

AssetSet::AssetSet(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void AssetSet::bitmap(const std::string& className, const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    PngWriter::write(argb, folder_ / (className + ".png"));
    lines_.push_back("bitmap " + className + " " + className + ".png");
    sheet_.add(className, argb);
}

void AssetSet::sound(const std::string& className, const SampleBuffer& buffer, int kbps) {
    writeBytes(folder_ / (className + ".mp3"), Mp3Encoder::encode(buffer, kbps));
    lines_.push_back("sound  " + className + " " + className + ".mp3");
}

void AssetSet::font(const std::string& className, const std::string& family, const std::string& fontFile,
                    int designSize, const std::string& codeRanges) {
    // The font is not copied: the manifest gets the path as passed in, so a missing file is
    // reported here, before its line is queued.
    if (!std::filesystem::exists(fontFile)) throw std::runtime_error("font file missing: " + fontFile);
    lines_.push_back("font   " + className + " " + family + " " + fontFile + " " + std::to_string(designSize) +
                     " " + codeRanges);
}

void AssetSet::pixelFont(const std::string& className, const std::string& family, const PixelFace& face,
                         const std::string& codeRanges) {
    // The manifest line holds the bare file name, relative to the folder, while the file itself is
    // written inside it.
    const std::string file = className + ".bdf";
    face.writeBdf(folder_ / file);
    lines_.push_back("font   " + className + " " + family + " " + file + " " + std::to_string(face.pixelSize()) + " " +
                     codeRanges);
}

void AssetSet::copyFile(const std::filesystem::path& source, const std::string& name) {
    std::filesystem::copy_file(source, folder_ / name, std::filesystem::copy_options::overwrite_existing);
}

void AssetSet::finish() {
    PngWriter::write(sheet_.render(2), folder_ / "contactsheet.png");
    // Written last and replaced in one step, so a half-made folder never has a manifest.
    const auto manifest = folder_ / "manifest.txt";
    const auto partial = folder_ / "manifest.txt.part";
    {
        // The inner scope closes the stream before the rename, so the text has left its buffer by
        // then.
        std::ofstream out(partial);
        out << "# Written by the asset maker; one symbol per line (tools/MANIFEST-FORMAT.md).\n";
        for (const std::string& line : lines_) out << line << "\n";
        // Throwing here skips the rename, so a manifest.txt from an earlier run stays as it was.
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, manifest);
}

}  // namespace assets
