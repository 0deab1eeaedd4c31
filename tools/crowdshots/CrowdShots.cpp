/*
 * Plays the crowd scenes by hand and photographs them. The constructor points the framework's
 * globals at this object's own stage and camera, so the object must live as long as anything draws
 * through them. For each day run() builds a fresh Crowd over the one shared network, steps it to
 * chosen moments and saves what the camera holds; on the last day it also fires at saboteurs. The
 * mouse position is global too and stays where the last shot left it.
 */
#include "CrowdShots.h"

#include <cmath>
#include <cstdio>

#include "corvalis/Assets.h"
#include "corvalis/Crowd.h"
#include "corvalis/GunHud.h"
#include "corvalis/NamedSprite.h"
#include "kit/FlxG.h"
#include "player/Presenter.h"

namespace crowdshots {
namespace {

using corvalis::Crowd;

const char* const kSceneNames[] = {"walking", "movie", "bus", "rally", "running"};
constexpr std::uint32_t kGroundColor = 0xFF202020;
constexpr std::uint32_t kHudColor = 0xFF2B211C;  // the backdrop's margin, where the HUD's cards lie

}  // namespace

CrowdShots::CrowdShots(std::string outputFolder) : folder_(std::move(outputFolder)) {
    kit::FlxG::resetGlobals(450, 380);
    // A constant frame time, not one measured from a clock.
    kit::FlxG::elapsed = 0.016;
    kit::FlxG::stage = &stage_;
    kit::FlxG::camera = &camera_;
    kit::FlxG::mouse.x = -1;  // the pointer starts outside the window
    kit::FlxG::mouse.y = -1;
    network_ = std::make_unique<corvalis::Network>();
    backdrop_ = std::make_shared<kit::FlxSprite>(0, 0, corvalis::Assets::backdropImage);
}

// Time only moves forward: a moment already passed does nothing, so callers ask for moments in
// rising order. The crowd may stop slightly past the mark, by less than one update.
void CrowdShots::advance(Crowd& crowd, double seconds) {
    while (crowd.time < seconds) crowd.update();
}

bool CrowdShots::save(Crowd& crowd, const std::string& name) {
    // The camera's buffer is reused, so this also wipes the previous picture.
    camera_.fill(kGroundColor);
    crowd.draw();
    backdrop_->draw();
    return saveCamera(name);
}

bool CrowdShots::saveCamera(const std::string& name) {
    rt::Presenter presenter;
    const std::string path = folder_ + "/" + name + ".png";
    const bool ok = presenter.present(camera_.buffer, 2).save(QString::fromStdString(path));
    std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

bool CrowdShots::shootSaboteur(Crowd& crowd) {
    for (const auto& person : crowd.people) {
        if (person->getShot() || !network_->getIsSaboteur(person->id)) continue;
        // The limits keep targets away from the edges of the 450 x 380 window.
        if (person->x < 130 || person->x > 320 || person->y < 90 || person->y > 340) continue;
        // Aim at the middle of the body, as a player would.
        kit::FlxG::mouse.x = std::round(person->x);
        kit::FlxG::mouse.y = std::round(person->y - 40);
        // A click need not fire. Only a higher bullet count is taken as a shot, otherwise the next
        // saboteur is tried; true therefore means fired, not hit.
        const int before = crowd.numBulletsFired;
        crowd.onMouseDown({});
        if (crowd.numBulletsFired > before) return true;
    }
    return false;
}

bool CrowdShots::stamps() {
    using corvalis::NamedSprite;
    camera_.fill(kHudColor);
    // Seven costumes a row, each once guilty and once innocent, at the HUD's card scale.
    for (int frame = 1; frame <= 14; ++frame) {
        for (int verdict = 0; verdict < 2; ++verdict) {
            // Each group of seven costumes takes two rows, one per verdict. Frame 9 with verdict 1
            // gets slot 1 and row 1 * 2 + 1 = 3, so its card is at (105, 290).
            const int slot = (frame - 1) % 7, row = (frame - 1) / 7 * 2 + verdict;
            NamedSprite card;
            card.setPos(45 + slot * 60, 20 + row * 90).setScale(corvalis::GunHud::kCardScale).setFrame(frame);
            // Frames 1 to 14 stand for the ids "A" to "N".
            card.setName(network_->getPersonName(std::string(1, char('A' + frame - 1))));
            if (verdict == 0) card.setVerdict("GUILTY", NamedSprite::kVerdictGreen);
            else card.setVerdict("INNOCENT", NamedSprite::kVerdictRed);
            card.draw();
        }
    }
    return saveCamera("stamps");
}

int CrowdShots::run() {
    int written = 0;
    for (int day = 0; day < 5; ++day) {
        Crowd crowd(day, day, *network_);
        const std::string scene = std::string("day") + char('0' + day) + "_" + kSceneNames[day];
        if (day < 4) {
            // Rising, as advance() cannot go back. Tenths of a second go into the name:
            // day0_walking_t5, _t40 and _t120.
            for (double t : {0.5, 4.0, 12.0}) {
                advance(crowd, t);
                written += save(crowd, scene + "_t" + std::to_string(int(t * 10))) ? 1 : 0;
            }
            continue;
        }
        // Panic: shoot saboteurs as they pass, and look at the flash, the blood and the fall.
        advance(crowd, 1.0);
        written += save(crowd, scene + "_before");
        int shots = 0;
        // Ends after three shots or at 40 seconds, whichever comes first; a moment without a
        // target is passed over.
        for (double t = 1.0; t < 40 && shots < 3; t += 0.25) {
            advance(crowd, t);
            if (!shootSaboteur(crowd)) continue;
            ++shots;
            advance(crowd, t + 0.1);
            written += save(crowd, scene + "_shot" + std::to_string(shots) + "_a");
            advance(crowd, t + 0.9);
            written += save(crowd, scene + "_shot" + std::to_string(shots) + "_b");
        }
        kit::FlxG::mouse.x = 225;  // the sight over the middle of the window
        kit::FlxG::mouse.y = 180;
        // Counted from the crowd's own time, because the pictures after a shot carry it beyond t.
        advance(crowd, crowd.time + 2.5);
        written += save(crowd, scene + "_after");
        std::printf("running scene: %d shots, killed:", crowd.numBulletsFired);
        for (const std::string& id : crowd.killedPeopleIds) std::printf(" %s", id.c_str());
        std::printf("\n");
    }
    // At most 20: twelve from the first four days and eight from the last, if all three shots were
    // fired.
    return written;
}

}  // namespace crowdshots
