#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <string>

namespace rt {

// A FreeType library with one face opened from a file, both released together: one read of a
// font file.
class FreeTypeFace {
public:
    FreeTypeFace() = default;
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    // 0, or FreeType's error when the file cannot be opened as a font.
    FT_Error open(const std::string& path) {
        if (FT_Error e = FT_Init_FreeType(&library_)) return e;
        return FT_New_Face(library_, path.c_str(), 0, &face_);
    }
    FT_Face face() const { return face_; }

    // Selects the bitmap strike whose height is nearest `pixelSize` (a face with strikes only).
    FT_Error selectNearestStrike(int pixelSize) {
        int best = 0;
        for (int i = 1; i < face_->num_fixed_sizes; ++i)
            if (std::abs(face_->available_sizes[i].height - pixelSize) <
                std::abs(face_->available_sizes[best].height - pixelSize))
                best = i;
        return FT_Select_Size(face_, best);
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace rt
