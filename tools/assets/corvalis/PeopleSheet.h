#pragma once
#include <QImage>

namespace corvalis_assets {

// The people sheet: 24 frames of 25 x 40 in one row. Frame 0 is the faceless bystander
// silhouette; frames 1 to 14 are the fourteen network members "A" to "N" in costume
// (butler, chef, constable, nurse, sailor, farmer, painter, duchess, miner, cowboy, postman,
// soldier, chemist, banker); frames 15 to 23 stay empty.
class PeopleSheet {
public:
    static constexpr int kFrames = 24;
    static constexpr int kMembers = 14;

    static QImage draw();
    // The one frame `index` (0 to 23) on its own.
    static QImage frame(int index);
};

}  // namespace corvalis_assets
