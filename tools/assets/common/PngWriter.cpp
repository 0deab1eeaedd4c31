/*
 * Converts a picture to ARGB32 and saves it as PNG through QImageWriter, turning a null picture or
 * a failed write into an exception that names the path.
 */
#include "common/PngWriter.h"

#include <QImageWriter>
#include <stdexcept>

namespace assets {

void PngWriter::write(const QImage& image, const std::filesystem::path& path) {
    if (image.isNull()) throw std::runtime_error("empty picture for " + path.string());
    QImageWriter writer(QString::fromStdString(path.string()), "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        throw std::runtime_error("cannot write " + path.string() + ": " + writer.errorString().toStdString());
}

}  // namespace assets
