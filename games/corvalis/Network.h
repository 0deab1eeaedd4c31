#pragma once
#include <array>
#include <string>
#include <vector>

namespace corvalis {

// The hidden truth of one game: fourteen people ("A" to "N") in four groups, the chain of three
// connectors that carries the secret note from the mastermind's group to the bomber's, and who stands
// with whom on each of the five days. All randomness is drawn in the constructor; every query after
// that is deterministic and free of side effects.
//
// Person ids are one-character strings: a letter for a network member, "?" for a bystander, the
// empty string for no person. Queries treat any id that is not a member letter as a bystander.
class Network {
public:
    static constexpr unsigned kConnectorIn = 1;
    static constexpr unsigned kConnectorOut = 2;

    static const std::array<std::string, 24> peopleNames;
    static const std::array<std::string, 24> peopleAddresses;

    // Draws the people order, the group sizes and the connections, and logs them.
    Network();

    // Appends one connection (connector of group i, contact of group i + step) for every group that
    // has a group `step` places further on.
    void makeConnections(int step);

    int getNumGroups() const { return static_cast<int>(groups.size()); }
    // The members of group `index`; without kConnectorOut the connectors who leave the group are
    // removed, with kConnectorIn the connectors visiting it are appended.
    std::string getGroup(int index, unsigned flags = kConnectorOut) const;
    // The groups as they stand on `day` (0 to 4): on days 1 to 3 connector day-1 visits group day.
    std::vector<std::string> getGroupsForDay(int day) const;

    int getPersonSpriteFrame(const std::string& id) const;
    std::string getPersonName(const std::string& id) const;
    std::string getPersonAddress(const std::string& id) const;

    int getNumSaboteurs() const { return static_cast<int>(connections.size()) + 2; }
    bool getIsSaboteur(const std::string& id) const;
    // Mastermind, the connectors in order ("?" each when masked), bomber.
    std::string getSaboteurIds(bool masked) const;

    std::string getDayActivity(int day) const;
    std::string getDayHint(int day) const;

    // The fourteen letters in drawn order: the first is the mastermind, the last the bomber.
    std::string peopleIds;
    // Consecutive slices of peopleIds, 3 to 5 members each.
    std::vector<std::string> groups;
    // Connection i: connector i (in group i) followed by contact i (in group i + 1).
    std::vector<std::string> connections;

private:
    std::string mastermind() const { return peopleIds.substr(0, 1); }
    std::string bomber() const { return peopleIds.substr(peopleIds.size() - 1); }
    // Index 0 to 13 of a member letter, or -1 for anyone else.
    static int memberIndex(const std::string& id);
};

}  // namespace corvalis
