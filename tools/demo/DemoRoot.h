#pragma once
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Sound.h"
#include "runtime/StageRoot.h"

namespace demo {

// A stage root of its own (no game framework) that exercises the runtime: pictures that move, turn,
// take tints and blend ("screen", "multiply", "overlay") with what lies beneath, wrapped text in an
// outline font and a pixel font, and a click anywhere that plays a tone and leaves a ripple.
class DemoRoot : public rt::StageRoot {
public:
    static constexpr int kWidth = 320, kHeight = 240, kZoom = 2;
    static constexpr const char* kOutlineFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kPixelFontFile = "/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz";

    DemoRoot();

    void addedToStage(rt::Stage& stage) override;
    void step() override;
    void render() override;
    const rt::BitmapData& screen() const override { return screen_; }
    int zoom() const override { return kZoom; }
    int stepMilliseconds() const override { return 16; }
    int frameRate() const override { return 30; }

    int clicks() const { return clicks_; }
    // Fonts that could not be loaded, one line each (their texts are left out).
    const std::vector<std::string>& fontErrors() const { return fontErrors_; }

private:
    struct Ripple {
        double x, y;
        int age;
    };

    void loadFonts();
    void onMouseDown(double stageX, double stageY);
    void drawCentred(const rt::BitmapData& picture, double x, double y, double scale, double angle,
                     const rt::ColorTransform& colour, rt::BlendMode blend);
    rt::BitmapData text(const std::string& content, const char* font, double size, std::uint32_t colour,
                        int width, bool shadow) const;

    rt::BitmapData screen_{kWidth, kHeight};
    rt::BitmapData backdrop_, propeller_, disc_, checker_;
    rt::BitmapData title_, paragraph_, counter_;
    rt::BitmapData labels_[3];
    std::shared_ptr<rt::Sound> tone_;
    std::vector<Ripple> ripples_;
    std::vector<std::string> fontErrors_;
    int steps_ = 0;
    int clicks_ = 0;
};

}  // namespace demo
