// make_times_assets <output folder>: draws, synthesises and lists every medium of
// The Varkovia Times, writing the files, manifest.txt and contactsheet.png into the folder.
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "FeedPictures.h"
#include "PaperPictures.h"
#include "TimesSounds.h"
#include "WidgetPictures.h"
#include "WorkDayPicture.h"
#include "cli/ToolCommandLine.h"
#include "common/AssetSet.h"
#include "times/Assets.h"

using times::Assets;

namespace {
const std::string kMisc = "/usr/share/fonts/X11/misc/";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

std::map<std::string, QImage> pictures() {
    using namespace timesassets;
    return {
        {Assets::backgroundImage.name, WorkDayPicture::make()},
        {Assets::morningImage.name, PaperPictures::morning()},
        {Assets::printedPaperImage.name, PaperPictures::printingPress()},
        {Assets::logo.name, PaperPictures::nameplate(250, 41, "The Varkovia Times")},
        {Assets::logo2.name, PaperPictures::nameplate(250, 41, "The Freelund Times")},
        {Assets::logoSmall.name, PaperPictures::nameplate(140, 23, "The Varkovia Times")},
        {Assets::logoSmall2.name, PaperPictures::nameplate(140, 23, "The Freelund Times")},
        {Assets::articleS.name, PaperPictures::article(50, 100, 1, 5, 46)},
        {Assets::articleM.name, PaperPictures::article(100, 100, 2, 10, 50)},
        {Assets::articleB.name, PaperPictures::article(150, 150, 3, 10, 66)},
        {Assets::blurb.name, FeedPictures::blurb()},
        {Assets::blurbArticleS.name, FeedPictures::sizeIcon(9, 16, 1)},
        {Assets::blurbArticleM.name, FeedPictures::sizeIcon(14, 16, 2)},
        {Assets::blurbArticleB.name, FeedPictures::sizeIcon(21, 23, 3)},
        {Assets::blurbCheck.name, FeedPictures::checkMark()},
        {Assets::dragging.name, FeedPictures::draggingMouse()},
        {Assets::statMeter.name, WidgetPictures::statMeter()},
        {Assets::centerPopup.name, WidgetPictures::centerPopup()},
        {Assets::button.name, WidgetPictures::button()},
        {Assets::mute.name, WidgetPictures::mute()},
        {Assets::cursorImage.name, WidgetPictures::cursorHand()},
    };
}

// Which face each font symbol is made from, and its design size: for the pixel faces the text
// size at which one font pixel is one screen pixel, for the outline face the size it is used at.
struct FontSource {
    std::string file;
    int designSize;
};
std::map<std::string, FontSource> fontSources() {
    return {
        {Assets::feedFont, {kMisc + "4x6.pcf.gz", 8}},
        {Assets::articleFontS, {kMisc + "clR4x6.pcf.gz", 8}},
        {Assets::articleFontM, {kMisc + "clB6x10.pcf.gz", 8}},
        {Assets::articleFontB, {kDejaVu + "DejaVuSansCondensed.ttf", 16}},
    };
}

void make(const std::string& folder) {
    assets::AssetSet set(folder);
    const auto drawn = pictures();
    const auto sounds = timesassets::TimesSounds::all();
    const auto fonts = fontSources();
    // The catalogue decides what is written, in its order, and at which size.
    for (const Assets::Entry& e : Assets::catalogue()) {
        const std::string name = e.className;
        switch (e.kind) {
        case Assets::Entry::Kind::Bitmap: {
            const QImage& img = drawn.at(name);
            if (img.width() != e.width || img.height() != e.height)
                throw std::runtime_error(name + " is drawn at the wrong size");
            set.bitmap(name, img);
            break;
        }
        case Assets::Entry::Kind::Sound: {
            const assets::SampleBuffer& s = sounds.at(name);
            if (s.channels() != e.channels || std::abs(s.seconds() - e.seconds) > 0.001)
                throw std::runtime_error(name + " is made at the wrong length or channel count");
            set.sound(name, s, s.channels() == 1 ? 64 : 128);
            break;
        }
        case Assets::Entry::Kind::Font:
            set.font(name, e.family, fonts.at(name).file, fonts.at(name).designSize, e.codeRanges);
            break;
        }
    }
    set.finish();
}
}  // namespace

int main(int argc, char** argv) {
    // Lettering reads font files through Qt, which needs a GUI application but no screen.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    cli::ToolCommandLine line("Draws and synthesises The Varkovia Times' pictures and sounds into an asset folder.",
                              {{"folder", "The asset folder to write."}});
    line.process(app);
    try {
        make(line.argument(0).toStdString());
    } catch (const std::exception& e) {
        std::cerr << "make_times_assets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
