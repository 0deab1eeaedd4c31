/*
 * Scripts or seeds the random source, builds a Network from it and compares its groups, saboteurs
 * and texts with known answers. The first four tests share workedExample(), which turns a wanted
 * network into the draws that produce it, so the expected strings can be written out as literals.
 * The last test builds 2000 seeded networks instead and checks rules that must hold whatever was
 * drawn. In both cases the random source is prepared first, because the Network constructor takes
 * its draws at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "corvalis/Network.h"
#include "runtime/Random.h"

namespace corvalis {
namespace {

// A draw that floor(r * length) maps onto `index`.
double pick(std::size_t index, std::size_t length) { return (double(index) + 0.5) / double(length); }

// The draws with which the common shuffle turns `source` into `target`: at each step i the wanted
// character is swapped in from where it currently is (never from before i).
std::vector<double> shuffleDraws(std::string source, const std::string& target) {
    // `source` is a working copy that changes with each swap, since later letters are looked up in
    // the order the earlier swaps left. `target` must hold the same letters as `source`: for a
    // missing one find() gives npos, which is no valid index below.
    std::vector<double> draws;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Places before i are already settled, so the search starts at i. For the worked example,
        // i = 0 finds G at 6 and draws 6.5 / 14; i = 1 then finds C at 2.
        const std::size_t j = source.find(target[i], i);
        // Scaled by the full length, not by the places left, because the shuffle being imitated
        // picks from the whole range at each step.
        draws.push_back(pick(j, source.size()));
        std::swap(source[i], source[j]);
    }
    return draws;
}

// The worked example: GCLABMEIDJFKHN, sizes 3, 3, 5, 3, connections LA, ME, JK. The first try for
// connection 0 draws the mastermind G and must be repeated.
Network workedExample() {
    rt::Random::seed(1);
    std::vector<double> draws = shuffleDraws("ABCDEFGHIJKLMN", "GCLABMEIDJFKHN");
    // Each pair is an index and the length of the list it picks from: M is index 2 of the three in
    // ABM, J is index 3 of the five in EIDJF.
    for (double d : {pick(2, 4), pick(2, 4),              // both extra people to group 2
                     pick(0, 3), pick(0, 3),              // G (mastermind) and A: rejected
                     pick(2, 3), pick(0, 3),              // L, A
                     pick(2, 3), pick(0, 5),              // M, E
                     pick(3, 5), pick(0, 3)})             // J, K
        draws.push_back(d);
    rt::Random::force(draws);
    Network network;
    // 14 draws for the order, 2 for the sizes and 8 for four tries at a connection make 24. A
    // constructor that drew more or fewer would be reading the script out of step.
    EXPECT_EQ(rt::Random::drawCount(), draws.size());
    return network;
}

TEST(NetworkTest, WorkedExampleGroupsSaboteursAndDays) {
    const Network n = workedExample();
    EXPECT_EQ(n.peopleIds, "GCLABMEIDJFKHN");
    EXPECT_EQ(n.groups, (std::vector<std::string>{"GCL", "ABM", "EIDJF", "KHN"}));
    EXPECT_EQ(n.connections, (std::vector<std::string>{"LA", "ME", "JK"}));
    // The order is the first person, the first letter of each connection, then the last person.
    // With true the three in between are masked, though their number still shows.
    EXPECT_EQ(n.getSaboteurIds(false), "GLMJN");
    EXPECT_EQ(n.getSaboteurIds(true), "G???N");
    EXPECT_EQ(n.getNumSaboteurs(), 5);
    EXPECT_EQ(n.getNumGroups(), 4);

    // On days 1 to 3 the first letter of connection day - 1 leaves his group and is appended to
    // the next one. Day 2 uses ME: M leaves ABM and comes last in EIDJFM.
    const std::vector<std::vector<std::string>> days = {
        {"GCL", "ABM", "EIDJF", "KHN"},
        {"GC", "ABML", "EIDJF", "KHN"},
        {"GCL", "AB", "EIDJFM", "KHN"},
        {"GCL", "ABM", "EIDF", "KHNJ"},
        {"GCL", "ABM", "EIDJF", "KHN"},
    };
    for (int day = 0; day < 5; ++day) EXPECT_EQ(n.getGroupsForDay(day), days[day]) << "day " << day;

    for (const char* id : {"G", "L", "M", "J", "N"}) EXPECT_TRUE(n.getIsSaboteur(id)) << id;
    // A, E and K are the second letters of the connections: being visited does not make a person a
    // saboteur. C is in no connection.
    for (const char* id : {"A", "E", "K", "C", "?", ""}) EXPECT_FALSE(n.getIsSaboteur(id)) << id;
}

TEST(NetworkTest, GroupFlags) {
    const Network n = workedExample();
    EXPECT_EQ(n.getGroup(0), "GCL");
    // Flags of 0 drop the person who leaves, while the default used above keeps him.
    EXPECT_EQ(n.getGroup(0, 0), "GC");
    EXPECT_EQ(n.getGroup(1, 0), "AB");
    EXPECT_EQ(n.getGroup(1, Network::kConnectorIn), "ABL");  // M leaves, L visits
    EXPECT_EQ(n.getGroup(1, Network::kConnectorIn | Network::kConnectorOut), "ABML");
    // The last group has no connection going out, so both flags together just append the visitor J
    // to KHN.
    EXPECT_EQ(n.getGroup(3, Network::kConnectorIn | Network::kConnectorOut), "KHNJ");
}

TEST(NetworkTest, PersonQueries) {
    const Network n = workedExample();
    struct Case { std::string id; int frame; std::string name; std::string address; };
    // The frame is the letter's place counted from 1 and the name is the entry one below: D has
    // frame 4 and peopleNames[3]. Frame 0 stands for anyone outside the network.
    const std::vector<Case> cases = {
        {"A", 1, "Butler", "he"}, {"D", 4, Network::peopleNames[3], "she"},
        {"H", 8, Network::peopleNames[7], "she"}, {"M", 13, Network::peopleNames[12], "she"},
        {"N", 14, Network::peopleNames[13], "he"}, {"?", 0, "Bystander", "he"}, {"", 0, "Bystander", "he"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(n.getPersonSpriteFrame(c.id), c.frame) << c.id;
        EXPECT_EQ(n.getPersonName(c.id), c.name) << c.id;
        EXPECT_EQ(n.getPersonAddress(c.id), c.address) << c.id;
    }
    // Names are one word each and distinct over the reachable entries.
    std::set<std::string> names(Network::peopleNames.begin(), Network::peopleNames.begin() + 14);
    EXPECT_EQ(names.size(), 14u);
    for (const std::string& name : Network::peopleNames) EXPECT_EQ(name.find(' '), std::string::npos) << name;
}

TEST(NetworkTest, CaptionsAndHints) {
    const Network n = workedExample();  // mastermind G = Painter, bomber N = Banker
    const std::string g = n.getPersonName("G"), b = n.getPersonName("N");
    EXPECT_EQ(n.getDayActivity(0), "12 HRS AGO - HEADING TO WORK");
    EXPECT_EQ(n.getDayActivity(1), "9 HRS AGO - AN AFTERNOON MOVIE");
    EXPECT_EQ(n.getDayActivity(2), "6 HRS AGO - RIDING THE BUS");
    EXPECT_EQ(n.getDayActivity(3), "3 HRS AGO - ATTENDING THE RALLY");
    EXPECT_EQ(n.getDayActivity(4), "NOW - PANIC!");
    EXPECT_EQ(n.getDayActivity(5), "");

    EXPECT_EQ(n.getDayHint(0), "Note the " + g + "'s acquaintances.\n\nClick on a person to see who they are");
    // Searching backwards from position 0 can match at the very start alone, so this tests a
    // prefix.
    EXPECT_EQ(n.getDayHint(1).rfind("The " + g, 0), 0u);
    EXPECT_NE(n.getDayHint(1).find("has been carried by a saboteur"), std::string::npos);
    EXPECT_NE(n.getDayHint(2).find("The bomb instructions have been carried"), std::string::npos);
    for (int day : {1, 2}) {
        const std::string hint = n.getDayHint(day);
        EXPECT_EQ(hint.substr(hint.find("\n\n")), "\n\nStudy the groups of people") << day;
    }
    EXPECT_EQ(n.getDayHint(3), "The secret note has reached the " + b + "\n\nIn one hour he will trigger the bombs");
    EXPECT_EQ(n.getDayHint(4), "ELIMINATE THE SABOTEURS!");
    EXPECT_EQ(n.getDayHint(5), "");
}

// Over many drawn networks the rules the player relies on always hold.
TEST(NetworkTest, InvariantsOverSeededNetworks) {
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        rt::Random::seed(seed);
        const Network n;
        SCOPED_TRACE("seed " + std::to_string(seed) + " people " + n.peopleIds);

        std::string sorted = n.peopleIds;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "ABCDEFGHIJKLMN");

        std::vector<std::size_t> sizes;
        std::string joined;
        for (const std::string& g : n.groups) { sizes.push_back(g.size()); joined += g; }
        ASSERT_EQ(joined, n.peopleIds);
        std::sort(sizes.begin(), sizes.end());
        // Four groups of three leave two extra people: together they make a group of 5, apart two
        // groups of 4. The sizes are sorted because any group may receive them.
        ASSERT_TRUE(sizes == (std::vector<std::size_t>{3, 3, 4, 4}) || sizes == (std::vector<std::size_t>{3, 3, 3, 5}));

        const std::string saboteurs = n.getSaboteurIds(false);
        // The carriers come from groups 0, 1 and 2 and the last person from group 3, so the one
        // possible repeat is the first person drawn as the first carrier, which would leave 4
        // distinct ids.
        ASSERT_EQ(std::set<char>(saboteurs.begin(), saboteurs.end()).size(), 5u);
        ASSERT_EQ(n.connections.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const std::string& c = n.connections[i];
            ASSERT_NE(c[0], n.peopleIds.front());
            ASSERT_NE(c[1], n.peopleIds.back());
            ASSERT_NE(n.groups[i].find(c[0]), std::string::npos);
            ASSERT_NE(n.groups[i + 1].find(c[1]), std::string::npos);
        }
        for (char id = 'A'; id <= 'N'; ++id)
            ASSERT_EQ(n.getIsSaboteur(std::string(1, id)), saboteurs.find(id) != std::string::npos);

        // Days 1 to 3: exactly one person stands outside his own group; days 0 and 4 nobody.
        for (int day = 0; day < 5; ++day) {
            const auto groups = n.getGroupsForDay(day);
            int away = 0, total = 0;
            for (int g = 0; g < 4; ++g) {
                total += int(groups[g].size());
                for (char id : groups[g]) away += n.groups[g].find(id) == std::string::npos;
            }
            // A mover must be taken out of his own group as well as added to the other, or the
            // total would be 15.
            ASSERT_EQ(total, 14);
            ASSERT_EQ(away, (day >= 1 && day <= 3) ? 1 : 0) << "day " << day;
            if (day >= 1 && day <= 3) {
                ASSERT_EQ(groups[day].back(), n.connections[day - 1][0]);
            }
        }
    }
}

}  // namespace
}  // namespace corvalis
