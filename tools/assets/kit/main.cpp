// make_kit_assets <output folder>: writes the framework's own pictures, sounds and system font
// line with manifest.txt and a contact sheet into the folder.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "KitPictures.h"
#include "KitSounds.h"
#include "cli/ToolCommandLine.h"
#include "common/AssetSet.h"
#include "common/MessageFace.h"

using namespace kit_assets;

namespace {
// Adds the pictures, then the sounds, then the font with its licence, and calls finish() once
// everything is in. An exception from any step ends the run through the handler in main.
void make(assets::AssetSet& set) {
    set.bitmap("FlxButton_ImgDefaultButton", KitPictures::defaultButton());
    set.bitmap("FlxSprite_ImgDefault", KitPictures::defaultSprite());
    set.bitmap("FlxMouse_ImgDefaultCursor", KitPictures::cursor());
    set.bitmap("FlxDebugger_ImgLogo", KitPictures::logo());
    // The same word picks the icon and completes the asset name: "Open" gives FlxDebugger_ImgOpen.
    // It must therefore be a key of the table behind KitPictures::icon.
    for (const char* name : {"Open", "Record", "Stop", "Restart", "Pause", "Play", "Step", "Bounds"})
        set.bitmap(std::string("FlxDebugger_Img") + name, KitPictures::icon(name));
    set.bitmap("FlxDebugger_ImgHandle", KitPictures::windowHandle());
    set.bitmap("FlxVolumeTray_ImgSpeaker", KitPictures::traySpeaker());
    set.bitmap("FlxVolumeTray_ImgPanel", KitPictures::trayPanel());
    set.bitmap("FlxTilemap_ImgAuto", KitPictures::autoTiles(false));
    set.bitmap("FlxTilemap_ImgAutoAlt", KitPictures::autoTiles(true));

    set.sound("FlxG_SndBeep", KitSounds::beep());
    set.sound("FlxGame_SndStart", KitSounds::start());

    // "system": the misc-fixed 5 x 8 face, one font pixel per screen pixel at size 8.
    const std::string systemCodes = "20-7E,A0-FF";
    // One string of codes serves both the face reader and the font entry, so the glyphs read and
    // the codes listed cannot drift apart.
    set.pixelFont("FlxText_system", "system", assets::MessageFace::read(systemCodes), systemCodes);
    set.copyFile(std::filesystem::path(KIT_LICENCE_DIR) / "xfonts-base.txt", "licence-system.txt");
    set.finish();
}
}  // namespace

int main(int argc, char** argv) {
    // Has to come before QGuiApplication, which chooses its platform plugin when constructed;
    // "offscreen" lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    cli::ToolCommandLine line("Draws and synthesises the framework's pictures, sounds and system font into an asset folder.", {{"folder", "The asset folder to write."}});
    line.process(app);
    try {
        assets::AssetSet set(line.argument(0).toStdString());
        make(set);
    } catch (const std::exception& e) {
        // A failure while writing the set is reported on stderr and gives exit code 1, so a build
        // step can stop on it.
        std::fprintf(stderr, "make_kit_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
