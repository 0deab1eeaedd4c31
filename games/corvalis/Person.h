#pragma once
#include <string>

#include "kit/FlxSprite.h"

namespace corvalis {

class Crowd;

// One figure of a crowd scene, drawn from the people sheet at twice its size. The sprite's
// position is the point under his feet: origin and offset are the middle of the frame's bottom
// edge, so scaling and rotation happen about his feet. He moves by himself for the crowd's time
// and scene; on the running day he can be shot, then reddens, darkens, sinks and fades.
class Person : public kit::FlxSprite {
public:
    static constexpr int kDefaultScale = 2;
    static constexpr int kSpriteHeight = 40;
    static constexpr double kMaxScale = kDefaultScale * 1.1;
    static constexpr int kDefaultHeight = kSpriteHeight * kDefaultScale;

    // Places him in the cell (column, row) of the crowd's grid; draws exactly four random numbers.
    // The crowd must outlive him (it owns him).
    Person(const Crowd& crowd, int column, int row);

    void update() override;

    bool getShot() const { return shotTime != 0; }
    // Marks him shot at the crowd's current time and tints him red.
    void setShot(bool shot);

    const Crowd& crowd;
    // The network letter, or "?" for a bystander; set by the crowd.
    std::string id = "?";
    double localRandom = 0;
    double localRandomBounceOffset = 0;
    // His feet, in pixels from the window's left edge and (at scene time 0) its top edge.
    double pathX = 0;
    double startY = 0;
    // The crowd time at which he was shot; 0 while alive.
    double shotTime = 0;

private:
    void updateShot();
    void updateAlive();
};

}  // namespace corvalis
