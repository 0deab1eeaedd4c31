/*
 * Draws the hidden roles of one game and answers questions about them. The constructor shuffles
 * the letters, cuts them into groups and then links each group to the next; the order matters, as
 * each stage reads the result of the one before. The queries work out everything from peopleIds,
 * groups and connections. The mastermind and the bomber are not stored separately: they are the
 * first and last letters of the shuffled string.
 */
#include "corvalis/Network.h"

#include <cmath>

#include "kit/FlxG.h"
#include "kit/Util.h"
#include "runtime/Random.h"

namespace corvalis {
namespace {

constexpr int kNumGroups = 4;

// An index in 0 .. length-1 from one uniform draw.
std::size_t drawIndex(std::size_t length) {
    const auto i = static_cast<std::size_t>(std::floor(rt::Random::next() * double(length)));
    // Covers a product that reaches length itself. length must be at least 1, because for 0 the
    // expression length - 1 wraps to a huge index.
    return i < length ? i : length - 1;
}

}  // namespace

// Entries 0 to 13 match the costumes of frames 1 to 14 of the people sheet.
const std::array<std::string, 24> Network::peopleNames = {
    "Butler", "Chef",   "Constable", "Nurse",  "Sailor", "Farmer", "Painter", "Duchess",
    "Miner",  "Cowboy", "Postman",   "Soldier", "Chemist", "Banker", "Baker",  "Judge",
    "Clown",  "Tailor", "Plumber",   "Barber", "Guard",   "Pilot",  "Doctor", "Priest"};

// Runs parallel to peopleNames, so both tables must keep the same order: index 3 is the Nurse and
// "she".
const std::array<std::string, 24> Network::peopleAddresses = {
    "he", "he", "he", "she", "he", "he", "he", "she", "he", "he", "he", "he",
    "she", "he", "he", "he", "he", "he", "he", "he", "he", "he", "he", "he"};

Network::Network() {
    peopleIds = kit::Util::shuffleString("ABCDEFGHIJKLMN");
    kit::FlxG::log("peopleIds = " + peopleIds);

    const int total = static_cast<int>(peopleIds.size());
    // Fourteen people give four groups of 3, and the 2 left over go one at a time to drawn groups.
    // The sizes become two 4s and two 3s, or one 5 and three 3s when the same group is drawn
    // twice.
    std::vector<int> sizes(kNumGroups, total / kNumGroups);
    for (int sum = (total / kNumGroups) * kNumGroups; sum != total; ++sum)
        ++sizes[drawIndex(kNumGroups)];

    std::string rest = peopleIds;
    for (int size : sizes) {
        kit::FlxG::log("numPeopleInEachGroup = " + std::to_string(size));
        // Slicing keeps the shuffled order, so the mastermind is always in the first group and the
        // bomber in the last.
        groups.push_back(rest.substr(0, size));
        rest.erase(0, size);
    }

    makeConnections(1);

    kit::FlxG::log("Saboteurs:");
    for (char id : getSaboteurIds(false)) {
        const std::string s(1, id);
        kit::FlxG::log(s + " = " + getPersonName(s));
    }
}

void Network::makeConnections(int step) {
    const char first = peopleIds.front();
    const char last = peopleIds.back();
    for (int i = 0; i < getNumGroups() - step; ++i) {
        const std::string& source = groups[i];
        const std::string& target = groups[i + step];
        // Pairs are redrawn until the connector is not the mastermind and the contact is not the
        // bomber, unless the bomber is alone in his group. The source group needs a member besides
        // the mastermind or the loop would never end; groups of at least 3 ensure that.
        char connector = 0;
        char contact = 0;
        do {
            connector = source[drawIndex(source.size())];
            contact = target[drawIndex(target.size())];
        } while (!(connector != first && (contact != last || target.size() == 1)));
        connections.push_back(std::string{connector, contact});
    }
}

std::string Network::getGroup(int index, unsigned flags) const {
    if (index < 0 || index >= getNumGroups()) return "";
    std::string group = groups[index];
    // A letter belongs to one group only, so connectors of other groups are simply not found here.
    if (!(flags & kConnectorOut)) {
        for (const std::string& c : connections) {
            const auto at = group.find(c[0]);
            if (at != std::string::npos) group.erase(at, 1);
        }
    }
    // Finds visitors through their contact, who must still be in the group at this point. Chain
    // order matters: when connector i is appended, connection i - 1, whose contact he may be, has
    // already been checked, so his own visitor is not pulled in after him.
    if (flags & kConnectorIn) {
        for (const std::string& c : connections)
            if (group.find(c[1]) != std::string::npos) group += c[0];
    }
    return group;
}

std::vector<std::string> Network::getGroupsForDay(int day) const {
    std::vector<std::string> result;
    // On day 2, for example, group 1 is listed without its connector and group 2 with him added,
    // while groups 0 and 3 stay at home. The total remains fourteen. Before the first move and
    // after the last, everybody is in his own group.
    const bool everyoneHome = day <= 0 || day >= getNumGroups();
    for (int i = 0; i < getNumGroups(); ++i) {
        if (everyoneHome) result.push_back(getGroup(i));
        else if (i == day - 1) result.push_back(getGroup(i, 0));
        else if (i == day) result.push_back(getGroup(i, kConnectorIn | kConnectorOut));
        else result.push_back(getGroup(i));
    }
    return result;
}

int Network::memberIndex(const std::string& id) {
    if (id.size() != 1 || id[0] < 'A' || id[0] > 'N') return -1;
    return id[0] - 'A';
}

// The -1 for a non-member becomes frame 0, the silhouette, while "A" gives 1 and "N" gives 14.
int Network::getPersonSpriteFrame(const std::string& id) const { return memberIndex(id) + 1; }

std::string Network::getPersonName(const std::string& id) const {
    const int i = memberIndex(id);
    return i < 0 ? "Bystander" : peopleNames[i];
}

std::string Network::getPersonAddress(const std::string& id) const {
    const int i = memberIndex(id);
    return i < 0 ? "he" : peopleAddresses[i];
}

bool Network::getIsSaboteur(const std::string& id) const {
    if (memberIndex(id) < 0) return false;
    if (id == mastermind() || id == bomber()) return true;
    // Only the first letter of a connection is guilty. A contact is innocent unless he is also a
    // connector or the bomber.
    for (const std::string& c : connections)
        if (c[0] == id[0]) return true;
    return false;
}

std::string Network::getSaboteurIds(bool masked) const {
    std::string ids = mastermind();
    // One character per connector either way, so the masked and the open string have the same
    // length and positions.
    for (const std::string& c : connections) ids += masked ? '?' : c[0];
    return ids + bomber();
}

std::string Network::getDayActivity(int day) const {
    switch (day) {
        case 0: return "12 HRS AGO - HEADING TO WORK";
        case 1: return "9 HRS AGO - AN AFTERNOON MOVIE";
        case 2: return "6 HRS AGO - RIDING THE BUS";
        case 3: return "3 HRS AGO - ATTENDING THE RALLY";
        case 4: return "NOW - PANIC!";
        default: return "";
    }
}

// The hints may name the mastermind and, on day 3, the bomber, but never a connector, whom the
// player has to find.
std::string Network::getDayHint(int day) const {
    const std::string mastermindName = getPersonName(mastermind());
    switch (day) {
        case 0:
            return "Note the " + mastermindName + "'s acquaintances.\n\n"
                   "Click on a person to see who they are";
        case 1:
            return "The " + mastermindName +
                   "'s secret note has been carried by a saboteur into another group.\n\n"
                   "Study the groups of people";
        case 2:
            return "The bomb instructions have been carried by a different saboteur to yet another "
                   "group.\n\n"
                   "Study the groups of people";
        case 3:
            return "The secret note has reached the " + getPersonName(bomber()) + "\n\n" +
                   "In one hour " + getPersonAddress(bomber()) + " will trigger the bombs";
        case 4: return "ELIMINATE THE SABOTEURS!";
        default: return "";
    }
}

}  // namespace corvalis
