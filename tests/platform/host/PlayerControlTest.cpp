/*
 * Drives the player control from the outside, as a host window does: a class id creates the
 * control, a call by signature loads a movie, and the player widget behind it is then inspected.
 * The fixture's load() chains these steps and returns the widget, which holds either a root object
 * with a stage or a message. One QApplication and one control registration serve the whole suite;
 * they are set up before the first test because a host widget cannot be constructed without the
 * application object.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "LauncherTestGame.h"
#include "host/AxWidget.h"
#include "host/PlayerControl.h"
#include "player/PlayerWidget.h"
#include "runtime/Stage.h"
#include "runtime/Library.h"

namespace {

class PlayerControlTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps a reference to argc and uses argv for its whole life, so these are
        // static and outlive this call.
        static int argc = 1;
        static char name[] = "host_tests";
        static char* argv[] = {name, nullptr};
        // Never destroyed: at exit Qt's own globals may already be gone.
        if (!QApplication::instance()) new QApplication(argc, argv);
        rt::PlayerControl::registerControl();
    }

    rt::PlayerWidget* load(const QString& path) {
        EXPECT_TRUE(host_.setControl(QString::fromLatin1(rt::PlayerControl::kClassId)));
        host_.dynamicCall("LoadMovie(long,string)", 0, path);
        return static_cast<rt::PlayerWidget*>(host_.control()->widget());
    }

    rt::AxWidget host_;
};

TEST_F(PlayerControlTest, UnknownClassIdCreatesNoControl) {
    EXPECT_FALSE(host_.setControl("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(host_.control(), nullptr);
    // With no control to receive it, the call comes back with an invalid value.
    EXPECT_FALSE(host_.dynamicCall("LoadMovie(long,string)", 0, QString("x")).isValid());
}

TEST_F(PlayerControlTest, ClassIdIsMatchedWithoutRegardToCase) {
    EXPECT_TRUE(host_.setControl("{D27CDB6E-AE6D-11CF-96B8-444553540000}"));
    EXPECT_NE(host_.control(), nullptr);
}

TEST_F(PlayerControlTest, LoadMovieRunsTheDocumentClassWithTheMovieSymbols) {
    rt::PlayerWidget* player = load(PACKED_MOVIE);
    ASSERT_NE(player->root(), nullptr) << player->message().toStdString();
    EXPECT_NE(dynamic_cast<launchertest::LauncherTestGame*>(player->root()), nullptr);
    EXPECT_TRUE(player->message().isEmpty());
    ASSERT_NE(player->stage(), nullptr);
    EXPECT_EQ(player->stage()->stageWidth(), 320);
    EXPECT_EQ(player->stage()->stageHeight(), 200);
    auto tile = rt::Library::bitmap(std::string("Assets_tile"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->width(), 24);
    EXPECT_NE(rt::Library::sound(std::string("Assets_beep")), nullptr);
    // The control's widget fills the host window.
    host_.resize(500, 300);
    // Qt holds back resize events while a widget is hidden, so the size is checked only after
    // show() and a round of event processing.
    host_.show();
    QApplication::processEvents();
    EXPECT_EQ(player->size(), QSize(500, 300));
}

TEST_F(PlayerControlTest, UnplayableMoviesShowAMessageInsteadOfAStage) {
    QTemporaryDir dir;
    QFile packed(PACKED_MOVIE);
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    // The first 200 bytes keep the 8-byte header and cut the compressed body, so the file opens
    // but its data runs out.
    QByteArray half = packed.readAll().left(200);
    QFile broken(dir.path() + "/broken.swf");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(half);
    broken.close();

    struct Case {
        QString path;
        const char* says;
    } cases[] = {
        {dir.path() + "/missing.swf", "cannot open"},
        {broken.fileName(), "ends early"},
        {STRANGER_MOVIE, "NoSuchGame"},
    };
    // One host goes through the cases in turn, so a message left over from an earlier load would
    // fail the next check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        rt::PlayerWidget* player = load(c.path);
        EXPECT_EQ(player->root(), nullptr);
        EXPECT_TRUE(player->message().contains(QString::fromLatin1(c.says))) << player->message().toStdString();
    }
}

TEST_F(PlayerControlTest, OtherMethodsAndLayersAreNotPlayed) {
    ASSERT_TRUE(host_.setControl(QString::fromLatin1(rt::PlayerControl::kClassId)));
    EXPECT_FALSE(host_.dynamicCall("Play()").isValid());
    // This movie does play on layer 0, the value load() passes, so the null root below comes from
    // the layer alone.
    host_.dynamicCall("LoadMovie(long,string)", 1, QString(PACKED_MOVIE));
    EXPECT_EQ(static_cast<rt::PlayerWidget*>(host_.control()->widget())->root(), nullptr);
}

}  // namespace
