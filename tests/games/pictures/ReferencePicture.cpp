/*
 * Compares a drawn picture pixel by pixel with a stored PNG. Both sides are brought to
 * unpremultiplied ARGB32 first, because pixel values can only be compared directly in one common
 * format. The bitmap overload converts its input and hands it to the image overload, which does
 * the file handling, the counting and the reporting.
 */
#include "ReferencePicture.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace picturetest {
namespace {

QString pathIn(const char* folder, const std::string& file) {
    return QString::fromUtf8(folder) + "/" + QString::fromStdString(file);
}

// The reference faded towards white where the pictures agree, magenta where they differ.
QImage diffPicture(const QImage& reference, const QImage& drawn) {
    // Both pictures must have the same size, since drawn is read at the coordinates of the
    // reference; matches calls this only after checking that.
    QImage diff(reference.size(), QImage::Format_ARGB32);
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb r = reference.pixel(x, y);
            // Fading maps a channel of 0 to 191 and one of 255 to 191 + 63 = 254. Green thus stays
            // at 191 or more where the pictures agree and cannot be mistaken for magenta, whose
            // green is 0.
            diff.setPixel(x, y, r == drawn.pixel(x, y) ? qRgb(191 + qRed(r) / 4, 191 + qGreen(r) / 4, 191 + qBlue(r) / 4)
                                                       : qRgb(255, 0, 255));
        }
    return diff;
}

}  // namespace

QImage ReferencePicture::toImage(const rt::BitmapData& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32_Premultiplied);
    // Copying row by row through scanLine keeps this independent of the row stride on either side.
    for (int y = 0; y < bitmap.height(); ++y)
        std::memcpy(image.scanLine(y), bitmap.scanLine(y), sizeof(std::uint32_t) * bitmap.width());
    return image.convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult ReferencePicture::matches(const rt::BitmapData& drawn, const std::string& name) {
    return matches(toImage(drawn), name);
}

::testing::AssertionResult ReferencePicture::matches(const QImage& drawnImage, const std::string& name) {
    const QImage drawn = drawnImage.convertToFormat(QImage::Format_ARGB32);
    const QString referencePath = pathIn(REFERENCE_PICTURES, name + ".png");
    // Only the exact value 1 switches to writing. This returns before the reference is loaded, so
    // a picture that has none yet can be created this way.
    if (const char* update = std::getenv("UPDATE_PICTURES"); update && std::string(update) == "1") {
        if (!drawn.save(referencePath)) return ::testing::AssertionFailure() << "cannot write " << referencePath.toStdString();
        return ::testing::AssertionSuccess() << "wrote " << referencePath.toStdString();
    }

    // A file that is absent or unreadable gives a null image, which stays null through the
    // conversion and is caught below.
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_ARGB32);
    std::ostringstream why;
    if (reference.isNull()) {
        why << "no reference picture " << referencePath.toStdString();
    } else if (reference.size() != drawn.size()) {
        why << name << ": drawn " << drawn.width() << "x" << drawn.height() << ", reference " << reference.width() << "x"
            << reference.height();
    } else {
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != reference.pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
        if (differing == 0) {  // what an earlier run left for this picture no longer holds
            QFile::remove(pathIn(PICTURE_DIFFS, name + ".png"));
            QFile::remove(pathIn(PICTURE_DIFFS, name + "-diff.png"));
            return ::testing::AssertionSuccess();
        }
        why << name << ": " << differing << " pixels differ, the first at " << firstX << "," << firstY << ": drawn "
            << std::hex << drawn.pixel(firstX, firstY) << ", reference " << reference.pixel(firstX, firstY) << std::dec;
        QDir().mkpath(PICTURE_DIFFS);
        diffPicture(reference, drawn).save(pathIn(PICTURE_DIFFS, name + "-diff.png"));
        why << "; see " << pathIn(PICTURE_DIFFS, name + "-diff.png").toStdString();
    }
    // Shared by the three kinds of failure. The folder is made first because save does not create
    // it.
    QDir().mkpath(PICTURE_DIFFS);
    drawn.save(pathIn(PICTURE_DIFFS, name + ".png"));
    why << " and what was drawn, " << pathIn(PICTURE_DIFFS, name + ".png").toStdString();
    return ::testing::AssertionFailure() << why.str();
}

}  // namespace picturetest
