#pragma once
#include <filesystem>

#include <QImage>

namespace assets {

class PngWriter {
public:
    // Writes the image as a 32-bit PNG with alpha. Throws std::runtime_error on failure.
    static void write(const QImage& image, const std::filesystem::path& path);
};

}  // namespace assets
