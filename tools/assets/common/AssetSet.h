#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "common/ContactSheet.h"
#include "common/PixelFace.h"
#include "common/SampleBuffer.h"

namespace assets {

// The output folder of an asset maker: each call writes one file (named after the class) and
// records its manifest line; finish() writes manifest.txt and contactsheet.png (every bitmap at 2x).
// Errors throw std::runtime_error.
class AssetSet {
public:
    explicit AssetSet(std::filesystem::path folder);  // creates the folder

    // <className>.png; the image is converted to ARGB32 first.
    void bitmap(const std::string& className, const QImage& image);
    // <className>.mp3 at 44,100 Hz, mono or stereo as the buffer is.
    void sound(const std::string& className, const SampleBuffer& buffer, int kbps = 128);
    // A font line: family, font file, design size (pixel size for bitmap faces, 0 for outlines),
    // code ranges such as "20-7E,A0-FF".
    void font(const std::string& className, const std::string& family, const std::string& fontFile,
              int designSize, const std::string& codeRanges);
    // A pixel face written as <className>.bdf and its font line, at the face's pixel size.
    void pixelFont(const std::string& className, const std::string& family, const PixelFace& face,
                   const std::string& codeRanges);
    // Copies a fixed file (a licence text, for example) into the folder.
    void copyFile(const std::filesystem::path& source, const std::string& name);

    void finish();

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> lines_;
    ContactSheet sheet_;
};

}  // namespace assets
