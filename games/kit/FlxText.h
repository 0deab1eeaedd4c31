#pragma once
#include <cstdint>
#include <string>

#include "kit/FlxSprite.h"
#include "runtime/TextField.h"

namespace kit {

// A block of text, `width` wide, wrapped at word boundaries; its height follows the wrapped
// text at once. Defaults: font family "system", size 8, white, left aligned, no shadow.
// Turned by `angle` with `antialiasing` off and scale 1, the text steps letter by letter
// (TextPicture::stepped) rather than being resampled, so every stroke stays whole.
// `color` (0xRRGGBB, alpha byte ignored) is the text colour, not a tint; `alpha` fades it.
class FlxText : public FlxSprite {
public:
    FlxText(double x, double y, int width, const std::string& text = "");

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setFont(const std::string& family);
    const std::string& getFont() const { return font_; }
    void setSize(double size);
    double getSize() const { return size_; }
    // "left", "center" or "right" (anything else is left).
    void setAlignment(const std::string& alignment);
    const std::string& getAlignment() const { return alignment_; }

    // Shadow colour drawn one pixel right and down; 0 is no shadow.
    std::uint32_t shadow = 0;
    // Smoothed glyph edges, or none (false): each pixel is then covered fully or not at all.
    // Unlike `antialiasing`, which smooths the finished picture when it is turned or scaled.
    bool smoothing = true;
    // Outline colour (0xAARRGGBB) drawn one pixel wide around the letters; 0 is no outline.
    std::uint32_t outline = 0;

    void draw() override;

    // An empty font means "system", an empty alignment "left".
    FlxText& setFormat(const std::string& font = "", double size = 8, std::uint32_t color = 0xFFFFFF,
                       const std::string& alignment = "", std::uint32_t shadowColor = 0);

protected:
    void refreshPicture() override;
    std::uint32_t drawTint() const override { return 0xFFFFFF; }

private:
    rt::TextField field() const;
    // A turned text without smoothing carries its turn in its picture, in whole letters.
    bool turnsInPicture() const;
    void relayout();

    std::string text_;
    std::string font_ = "system";
    double size_ = 8;
    std::string alignment_ = "left";
    rt::TextField rendered_;  // what the picture shows
    bool renderedOnce_ = false;
    double renderedAngle_ = 0;
    std::uint32_t renderedOutline_ = 0;
    bool renderedTurned_ = false;
    int lift_ = 0;  // rows the picture reaches above the text, where a turn steps up
};

}  // namespace kit
