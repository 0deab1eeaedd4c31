// Reading the command of a desktop entry as a menu starts it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DesktopEntry.h"

namespace {

using packagetest::DesktopEntry;

struct ExecCase {
    const char* exec;
    QStringList words;
};

TEST(DesktopEntry, SplitsExecIntoProgramAndArgumentsWithoutFieldCodes) {
    const ExecCase cases[] = {
        {"/usr/games/times_launcher", {"/usr/games/times_launcher"}},
        {"  game   --a  b ", {"game", "--a", "b"}},
        {"game %U", {"game"}},
        {"game --file=%f --x", {"game", "--file=", "--x"}},
        {"game 100%%", {"game", "100%"}},
        {R"("/opt/my games/run" "a \"b\" \\ \$x")", {"/opt/my games/run", R"(a "b" \ $x)"}},
        {R"(game "")", {"game", ""}},
    };
    for (const ExecCase& c : cases) {
        QStringList words;
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it; the Exec
        // text names the row.
        EXPECT_TRUE(DesktopEntry::splitExec(QString::fromUtf8(c.exec), &words)) << c.exec;
        EXPECT_EQ(words, c.words) << c.exec;
    }
}

TEST(DesktopEntry, RefusesAnOpenQuote) {
    QStringList words;
    // By the time the open quote is noticed, words already holds game, so after a false only the
    // return value counts.
    EXPECT_FALSE(DesktopEntry::splitExec(R"(game "open)", &words));
}

TEST(DesktopEntry, ReadsNameAndExecOfTheDesktopEntryGroupOnly) {
    DesktopEntry entry;
    // The action group comes last with its own Name and Exec. As parse() lets a later key replace
    // an earlier one, only the group test keeps other and New out.
    ASSERT_TRUE(entry.parse("# comment\n[Desktop Entry]\nType=Application\nName=Corvalis\n"
                            "Exec=/usr/games/corvalis_launcher\n[Desktop Action New]\nExec=other\nName=New\n"));
    EXPECT_EQ(entry.name(), "Corvalis");
    EXPECT_EQ(entry.command(), QStringList{"/usr/games/corvalis_launcher"});
}

TEST(DesktopEntry, UndoesTheValueEscapesBeforeTheQuoting) {
    // In the file a quote inside a quoted argument is written \\" and a space may be \s.
    DesktopEntry entry;
    ASSERT_TRUE(entry.parse(R"([Desktop Entry]
Exec="/opt/my\sgames/run" "say \\"hi\\""
)"));
    EXPECT_EQ(entry.command(), (QStringList{"/opt/my games/run", R"(say "hi")"}));
}

TEST(DesktopEntry, ReportsAMissingExecOrFile) {
    DesktopEntry entry;
    EXPECT_FALSE(entry.parse("[Desktop Entry]\nName=Corvalis\n[Other]\nExec=x\n"));
    EXPECT_NE(entry.error().indexOf("Exec"), -1);
    EXPECT_TRUE(entry.command().isEmpty());

    // Here the Exec key is found, so the failure comes from splitting it.
    EXPECT_FALSE(entry.parse("[Desktop Entry]\nExec=\"open\n"));
    EXPECT_TRUE(entry.command().isEmpty());

    QTemporaryDir dir;
    EXPECT_FALSE(entry.read(dir.path() + "/missing.desktop"));
    EXPECT_NE(entry.error().indexOf("missing.desktop"), -1);
}

}  // namespace
