// The window icon waits for the window's first picture, and a window that is never exposed gets
// it all the same.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

#include "WindowIcon.h"

namespace {

// Delivers events until the application has an icon or `ms` have passed.
bool iconWithin(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (QApplication::windowIcon().isNull() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !QApplication::windowIcon().isNull();
}

TEST(WindowIcon, AWindowNeverExposedGetsTheIconAllTheSame) {
    int argc = 1;
    char name[] = "window_icon_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    window.winId();  // makes the native window; never shown, so never exposed
    ASSERT_NE(window.windowHandle(), nullptr);
    launcher::WindowIcon::setOnceShown(&window);
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "the icon was set before the window was painted";
    EXPECT_FALSE(iconWithin(launcher::WindowIcon::kLatestMs / 4)) << "the icon was set without an exposure";

    ASSERT_TRUE(iconWithin(launcher::WindowIcon::kLatestMs * 5));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    ASSERT_EQ(sizes.size(), 7);
    EXPECT_EQ(sizes.front(), QSize(16, 16));
    EXPECT_EQ(sizes.back(), QSize(256, 256));
}

}  // namespace
