#pragma once
#include <QImage>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>

#include "CrowdFixture.h"
#include "PackedMovie.h"
#include "runtime/BitmapData.h"
#include "runtime/Library.h"

namespace corvalis {

// The crowd fixture's globals and helpers with the packed game movie installed in place of its
// test pictures, so cards and the HUD show the real people sheet, cartridges and fonts.
class CardFixture : public CrowdFixture {
protected:
    static void SetUpTestSuite() {
        movie_ = corvalistest::packedMovie();
    }
    static void TearDownTestSuite() { movie_.reset(); }

    void SetUp() override {
        CrowdFixture::SetUp();
        ASSERT_TRUE(movie_);
        rt::Library::install(movie_);
    }

    // Saves the logical screen enlarged twice, nearest pixel, into the folder named by
    // CORVALIS_SCREENS when that variable is set.
    void saveScreen(const std::string& name) {
        const char* folder = std::getenv("CORVALIS_SCREENS");
        if (!folder || !*folder) return;
        const rt::BitmapData& b = camera.buffer;
        QImage view(reinterpret_cast<const uchar*>(b.pixels()), b.width(), b.height(), b.width() * 4,
                    QImage::Format_ARGB32_Premultiplied);
        const QString path = QString::fromStdString(std::string(folder) + "/" + name + ".png");
        const bool saved = view.scaled(b.width() * 2, b.height() * 2).save(path);
        EXPECT_TRUE(saved) << name;
    }

    // Opaque pixels of the screen in the rectangle [left, right) x [top, bottom) whose colour is
    // `rgb` (0xRRGGBB) exactly.
    int countColor(std::uint32_t rgb, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += camera.buffer.getPixel32(x, y) == (0xFF000000 | rgb);
        return n;
    }

    static std::shared_ptr<const rt::Movie> movie_;
};

inline std::shared_ptr<const rt::Movie> CardFixture::movie_;

}  // namespace corvalis
