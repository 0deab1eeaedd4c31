/*
 * Holds the texts and ratings of the newspaper's stories and the rebel leader's messages, and
 * turns them into NewsItem objects on request. The data sits in a constant table with one row per
 * story, grouped by subject and written with short aliases for NewsItem's ratings. A single
 * function walks the table from top to bottom and builds one item per row, so a new story needs a
 * new row and no other change here. It consults neither the day nor the government and keeps no
 * state between calls.
 */
#include "times/NewsCatalogue.h"

namespace times {
namespace {

// The loyalty column uses NewsItem's own constants, so the table follows if their values change.
// Weather rows have to keep kNone, because the day 5 lesson in MorningState.cpp tells the player
// that weather does not affect loyalty.
constexpr int kUp = NewsItem::kLoyaltyUp;
constexpr int kDown = NewsItem::kLoyaltyDown;
constexpr int kNone = NewsItem::kLoyaltyNone;
// In the interest column only the politics rows are kNo. This agrees with the lessons of days 3
// and 6, which call politics uninteresting and say that sports, entertainment, military and
// weather stories raise readership; a new row that departs from its group would make them
// misleading.
constexpr bool kYes = NewsItem::kInteresting;
constexpr bool kNo = NewsItem::kUninteresting;

// Rows are filled by position, so the field order must match the columns of the table. The first
// three fields are all int: swapping two of them would still compile and quietly give stories
// wrong days or a wrong loyalty effect. No field records the subject, so the group comments do not
// reach the items; only the wording does, such as the "Weather:" that opens each weather blurb and
// the "***" around each rebel message.
struct Entry {
    // The rows use a few patterns of start and end. A later end gives a span: 1, 3 is the opening
    // story of days 1 to 3, and 7, 100 runs from day 7 on, as 100 lies far beyond day 10, the last
    // target day in Goal.cpp. An end of -1 goes with a story of one day, so 3, -1 means day 3
    // alone. Groups whose comment names no day of their own mostly use 0, 0.
    int dayRangeStart;
    int dayRangeEnd;
    int loyaltyEffect;
    bool interesting;
    // The messages of days 8 to 10 hold three texts divided by "|": a plea, a reminder of the
    // target, and thanks. Adjacent literals merge into one string, so a comma between them would
    // wrongly start the next field. Their figures repeat the last-rebel goal of Goal.cpp and count
    // the current day: on day 8, "within 3 days" means days 8, 9 and 10. Changing that goal means
    // rewriting these messages.
    const char* blurb;
    const char* headline;  // nullptr: the story has no headline
};

// clang-format off
const Entry kEntries[] = {
    // The opening story, days 1 to 3.
    {1, 3, kUp, kYes, "The government of [GOV] declares the rebellion crushed and peace restored in every province.",
     "Peace Returns to [GOV]!"},

    // The rebel leader's messages, one day each.
    {3, -1, kNone, kYes, "*** #.##..#.###.#..##.#...#.##.###..#.#.##...#.## ***", nullptr},
    {4, -1, kNone, kYes, "*** ..#ditor.. s#cure ch#nnel b.ing set up.. f#rther cont#ct w.ll f#llow.. ***", nullptr},
    {6, -1, kNone, kYes, "*** Editor, I am Lev Marek, leader of the resistance. The people need your help. ***", nullptr},
    {7, -1, kNone, kYes, "*** Sow disloyalty and we will free your wife and child. You have 4 days. - Marek ***", nullptr},
    {8, -1, kNone, kYes,
     "*** Editor, I beg you: print bad news about the regime. Every grim headline helps us. - Marek ***"
     "|*** Your family will soon be safe. Bring loyalty to -30 and readers to 1000 within 3 days. ***"
     "|*** It is working! The people are turning. My friend, we owe you everything! - Marek ***", nullptr},
    {9, -1, kNone, kYes,
     "*** Editor, we are running out of time. Print what hurts the regime, I beg you! - Marek ***"
     "|*** Your family will soon be safe. 2 days left to reach loyalty -30 and 1000 readers. ***"
     "|*** Hurrah! The streets whisper against the regime. Thank you, editor! - Marek ***", nullptr},
    {10, -1, kNone, kYes,
     "*** Last chance, editor! Print the bad news or all is lost, your family too. - Marek ***"
     "|*** Your family is nearly safe. Loyalty -30 and 1000 readers by the end of today! ***"
     "|*** Victory is near! We strike at sundown. Thank you, editor, from all of us! - Marek ***", nullptr},

    // The rebellion, each story from its first day on.
    {7, 100, kUp, kYes, "[GOV] jets destroy a rebel hideout in the abandoned chemical factory at Oszenko.",
     "Rebel Hideout Bombed!"},
    {8, 100, kDown, kYes, "Rebels sabotage the Oszenko chemical factory; a cloud of green smoke drifts over the capital.",
     "Chemical Plant Attacked!"},
    {9, 100, kUp, kYes, "The rebels' second in command is captured near Pelsk and renounces the armed struggle on radio.",
     "Rebel Deputy Renounces Fight!"},
    {10, 100, kDown, kYes, "Rebels regroup in the eastern hills as hundreds of young volunteers join their ranks.",
     "Rebel Ranks Swell!"},

    // Military, raising loyalty.
    {0, 0, kUp, kYes, "The [GOV] tank brigade completes its victory parade through the capital without a breakdown.",
     "Tanks Roll in Triumph!"},
    {0, 0, kUp, kYes, "Border guards seize a Kordanian smuggling boat loaded with contraband jazz records.",
     "Smugglers Foiled at Border!"},
    {0, 0, kUp, kYes, "The [GOV] air force unveils a new fighter jet built from the parts of captured Kordanian jets.",
     "New Jet Takes to the Skies!"},
    {0, 0, kUp, kYes, "Police report that crime in the capital has fallen to zero for the ninth month running.",
     "Crime Falls to Zero Again!"},
    {0, 0, kUp, kYes, "The navy's flagship returns from patrol with its crew in high spirits and its hull mostly intact.",
     "Flagship Home Safe and Sound!"},
    {0, 0, kUp, kYes, "Army engineers rebuild the Drava bridge destroyed in the war, two months ahead of schedule.",
     "Drava Bridge Reopens!"},
    {0, 0, kUp, kYes, "Recruiting offices report record queues of volunteers eager to defend [GOV].",
     "[GOV] Answers the Call!"},
    {0, 0, kUp, kYes, "State police unmask a ring of Kordanian spies posing as a travelling circus.",
     "Spy Circus Unmasked!"},
    {0, 0, kUp, kYes, "General Hollo receives his fourteenth medal for the defence of the eastern front.",
     "Hero General Gets Medal!"},

    // Military, lowering loyalty.
    {0, 0, kDown, kYes, "A [GOV] army supply convoy is lost in the mountains after its officers misread the map.",
     "Army Convoy Gets Lost!"},
    {0, 0, kDown, kYes, "The ammunition depot at Pelsk explodes; officials blame a careless cigarette.",
     "Depot Blast Rocks Pelsk!"},
    {0, 0, kDown, kYes, "Kordanian raiders overrun a [GOV] border post while its guards were asleep.",
     "Border Post Overrun!"},
    {0, 0, kDown, kYes, "Half of this year's conscripts fail basic rifle training; instructors blame the rifles.",
     "Recruits Fail Training!"},
    {0, 0, kDown, kYes, "The [GOV] navy's newest submarine sinks at its launch ceremony; fishermen rescue the crew.",
     "Submarine Sinks at Launch!"},
    {0, 0, kDown, kYes, "Saboteurs cut the main oil pipelines, leaving army trucks stranded across the east.",
     "Pipelines Crippled!"},
    {0, 0, kDown, kYes, "An army helicopter crashes into the national opera house during a flypast rehearsal.",
     "Chopper Hits Opera House!"},
    {0, 0, kDown, kYes, "Forty soldiers fall ill after eating field rations left over from the war before last.",
     "Soldiers Sick From Rations!"},
    {0, 0, kDown, kYes, "Police admit that a mass escape from Vrask prison went unnoticed for three weeks.",
     "Prisoners Escape Unseen!"},
    {0, 0, kDown, kYes, "Kordanian radio mocks the [GOV] retreat from the disputed hills as a 'strategic jog'.",
     "Army Retreats From Hills!"},

    // Politics, raising loyalty.
    {0, 0, kUp, kNo, "The President of [GOV] receives the Order of the Golden Plough for his wise leadership.",
     "President Honoured Again!"},
    {0, 0, kUp, kNo, "The Ministry of Agriculture reports the five-year turnip plan fulfilled in only four years.",
     "Turnip Plan Fulfilled Early!"},
    {0, 0, kUp, kNo, "Foreign observers praise the fairness of the [GOV] elections, won by the President with 99.8%.",
     "Elections Praised Abroad"},
    {0, 0, kUp, kNo, "The Minister of Culture opens a new People's Library, stocked with the President's speeches.",
     "New People's Library Opens!"},
    {0, 0, kUp, kNo, "The [GOV] parliament votes unanimously to thank the President for another year of stability.",
     "[GOV] Thanks Its Leader!"},

    // Politics, lowering loyalty.
    {0, 0, kDown, kNo, "A new curfew keeps citizens off the streets after 8 PM; offenders lose their ration cards.",
     "New Curfew at 8 PM!"},
    {0, 0, kDown, kNo, "The Interior Minister is caught hoarding imported chocolate during national rationing.",
     "Chocolate Hoard at Ministry!"},
    {0, 0, kDown, kNo, "Bread rations across [GOV] are cut by a third to fund the President's new summer palace.",
     "Bread Rations Cut!"},
    {0, 0, kDown, kNo, "Every radio set must now be registered with the police; unregistered listeners face fines.",
     "All Radios Must Register!"},
    {0, 0, kDown, kNo, "Delegates walk out of the trade summit as the President's opening speech passes six hours.",
     "Delegates Walk Out of Summit!"},

    // Weather, at most one a day.
    {0, 0, kNone, kYes, "Weather: Clear skies and sunshine expected over the capital for the rest of the week.",
     "Another Sunny Day!"},
    {0, 0, kNone, kYes, "Weather: Heavy snow forecast for the northern mountains; the road to Pelsk may close.",
     "Snow Buries the North!"},
    {0, 0, kNone, kYes, "Weather: Thick fog rolls in along the southern coast; the fishing fleet stays in port.",
     "Fog Over the Coast!"},
    {0, 0, kNone, kYes, "Weather: Strong winds expected on the eastern plains, with gusts up to 90 kilometres an hour.",
     "Gales Sweep the Plains!"},
    {0, 0, kNone, kYes, "Weather: Light rain for the western vineyards, welcome news for this year's harvest.",
     "Rain Blesses the Vines!"},
    {0, 0, kNone, kYes, "Weather: A heat wave grips the central valley; citizens are urged to drink water.",
     "Heat Wave in the Valley!"},
    {0, 0, kNone, kYes, "Weather: Thunderstorms forecast over the lake district late this afternoon.",
     "Storms Over the Lakes!"},
    {0, 0, kNone, kYes, "Weather: Frost expected overnight in the highlands; farmers are advised to cover their crops.",
     "Frost in the Hills!"},
    {0, 0, kNone, kYes, "Weather: Mild and cloudy across [GOV] today, with a chance of showers by evening.",
     "Mild and Cloudy Today"},
    {0, 0, kNone, kYes, "Weather: Hail the size of plums expected over the river delta this evening.",
     "Hailstorm Hits the Delta!"},

    // Sports: victories, a retirement, setbacks.
    {0, 0, kUp, kYes, "The [GOV] football team defeats Kordania 3-0 in front of a full stadium in the capital.",
     "[GOV] Crushes Kordania 3-0!"},
    {0, 0, kUp, kYes, "[GOV] weightlifter Bogdan Strell lifts a world-record 270 kilograms at the Eastern Games.",
     "Lifter Sets World Record!"},
    {0, 0, kUp, kYes, "The [GOV] eight wins gold in the rowing final of the Continental Championships.",
     "Rowers Row to Gold!"},
    {0, 0, kUp, kYes, "Skier Irena Volk wins the downhill world cup race by a full two seconds.",
     "Volk Wins the World Cup!"},
    {0, 0, kUp, kYes, "Marathon runner Pavel Dunec sets a new national record in the Capital Marathon.",
     "National Marathon Record!"},
    {0, 0, kNone, kYes, "Beloved chess champion Oleg Marin retires at 71 after fifty years at the board.",
     "Chess Champion Retires"},
    {0, 0, kDown, kYes, "The [GOV] football team loses 0-7 to Kordania; the coach blames the grass.",
     "[GOV] Thrashed 7-0!"},
    {0, 0, kDown, kYes, "The stadium roof collapses under heavy snow during the national ice hockey final.",
     "Stadium Roof Caves In!"},
    {0, 0, kDown, kYes, "Olympic training falls months behind schedule as the coaches are called up to the army.",
     "Olympic Training Lags!"},
    {0, 0, kDown, kYes, "Star gymnast Katya Milos defects to Kordania during an away competition.",
     "Star Gymnast Defects!"},

    // Entertainment: celebrity news; the star couple's wedding on days 2 and 3, divorce on day 6.
    {0, 0, kUp, kYes, "Film star Roman Dravic says his next film will celebrate the heroes of the [GOV] army.",
     "Dravic to Film War Epic!"},
    {0, 0, kUp, kYes, "Singer Lena Sorova's patriotic ballad tops the radio charts for the tenth week running.",
     "Sorova Tops the Charts!"},
    {0, 0, kUp, kYes, "The State Circus returns to the capital with its famous dancing bears.",
     "Circus Back in Town!"},
    {2, -1, kUp, kYes, "Pop idol Mira Kast and film star Roman Dravic finish planning the wedding of the year.",
     "Wedding of the Year Planned!"},
    {3, -1, kUp, kYes, "Mira Kast and Roman Dravic marry before thousands of cheering fans in the capital.",
     "Stars Wed in the Capital!"},
    {0, 0, kNone, kYes, "Comedian Teodor Brill announces that he will take a year off to grow potatoes.",
     "Comedian Takes a Break"},
    {0, 0, kDown, kYes, "Ballet star Anya Petrenko leaves the stage mid-performance, citing artistic despair.",
     "Ballet Star Walks Out!"},
    {0, 0, kDown, kYes, "The [GOV] film festival is cancelled after every entry failed to pass the censors.",
     "Film Festival Called Off!"},
    {0, 0, kDown, kYes, "A popular TV quiz show is taken off the air after its host could not name the President.",
     "Quiz Show Taken Off Air!"},
    {6, -1, kDown, kYes, "Mira Kast and Roman Dravic divorce after three days of marriage, citing irreconcilable haircuts.",
     "Star Couple Divorces!"},
};
// clang-format on

}  // namespace

// Each call builds a new list in table order and hands it over by value; the table is const, so
// changes to the returned items cannot carry over into a later list. Nothing is filtered, so the
// messages of day 10 are in the list from the start along with their day ranges. [GOV] also stays
// in the texts, because the government's name can change between games and replacing it here would
// fix the name at the time of the call.
std::vector<NewsItem> NewsCatalogue::createStories() {
    std::vector<NewsItem> stories;
    // The number of rows is known, so one allocation is enough and finished items need not be
    // relocated as the list grows.
    stories.reserve(std::size(kEntries));
    for (const Entry& entry : kEntries) {
        // Starts empty for each row. A string must not be built from a null pointer, hence the
        // test before the assignment: the day 3 message leaves the optional empty, while the
        // opening story fills it with "Peace Returns to [GOV]!". An empty optional, unlike an
        // empty string, still says that there is no headline.
        std::optional<std::string> headline;
        if (entry.headline != nullptr) headline = entry.headline;
        // The arguments follow the order of Entry's fields. The headline can be moved because this
        // pass does not use it again and the next one declares its own.
        stories.emplace_back(entry.dayRangeStart, entry.dayRangeEnd, entry.loyaltyEffect, entry.interesting,
                             entry.blurb, std::move(headline));
    }
    return stories;
}

}  // namespace times
