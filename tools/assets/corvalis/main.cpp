// make_corvalis_assets <output folder>: writes game B's pictures, sounds and font lines with
// manifest.txt and a contact sheet into the folder.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "Backdrop.h"
#include "CorvalisSounds.h"
#include "GamePictures.h"
#include "PeopleSheet.h"
#include "HeadFace.h"
#include "cli/ToolCommandLine.h"
#include "common/AssetSet.h"
#include "common/MessageFace.h"

using namespace corvalis_assets;

namespace {
constexpr const char* kTitleFontFile = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

void make(assets::AssetSet& set, const char* licenceFolder) {
    set.bitmap("Assets_personImage", PeopleSheet::draw());
    set.bitmap("Assets_siteImage", GamePictures::gunSight());
    set.bitmap("Assets_bloodSplatterImage", GamePictures::bloodSplatter());
    set.bitmap("Assets_backdropImage", Backdrop::draw(kTitleFontFile));
    set.bitmap("Assets_nextButtonImage", GamePictures::arrowPlate(true));
    set.bitmap("Assets_prevButtonImage", GamePictures::arrowPlate(false));
    set.bitmap("Assets_bulletImage", GamePictures::bullets());
    set.bitmap("Assets_cycleImage", GamePictures::cycle());
    set.bitmap("Assets_lightsImage", GamePictures::lights());
    set.bitmap("Assets_mute", GamePictures::mute());

    // "MAIN": the small misc-fixed 5 x 8 face, one font pixel per screen pixel at size 8: room for
    // the briefing in its 250-pixel column. Printable ASCII, no-break space, ©, ° and typographic
    // dash, apostrophe and quotes.
    const std::string mainCodes = "20-7E,A0,A9,B0,2014,2019,201C-201D";
    set.pixelFont("Assets_mainFont", "MAIN", assets::MessageFace::read(mainCodes), mainCodes);
    // "HEAD": our condensed display lettering, drawn for size 8; printable ASCII and six signs.
    set.pixelFont("Assets_headFont", "HEAD", HeadFace::draw(), "20-7E,A0,A9,B0,2013-2014,2019");
    const std::filesystem::path licences(licenceFolder);
    set.copyFile(licences / "xfonts-base.txt", "licence-MAIN.txt");
    // The title lettering of the backdrop is drawn from Bebas Neue.
    set.copyFile(licences / "fonts-bebas-neue.txt", "licence-backdrop.txt");

    for (const auto& [name, sound] : CorvalisSounds::all()) set.sound(name, sound);
    set.finish();
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    cli::ToolCommandLine line("Draws, synthesises and lists game B's media into an asset folder.", {{"folder", "The asset folder to write."}});
    line.process(app);
    try {
        assets::AssetSet set(line.argument(0).toStdString());
        make(set, CORVALIS_LICENCE_DIR);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_corvalis_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
