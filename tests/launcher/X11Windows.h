#pragma once
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

struct _XDisplay;

namespace launchertest {

// What the end-to-end tests need of an X server without a window manager: finding top-level
// windows by title, their client size and picture, resizing them, and closing them the way a
// window manager does (a WM_DELETE_WINDOW message, which the program may handle gracefully).
class X11Windows {
public:
    using Window = unsigned long;

    explicit X11Windows(const std::string& display);
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // Mapped top-level windows whose title is exactly `title` (also inside a window manager's frame).
    std::vector<Window> find(const std::string& title);
    // Waits until `count` such windows exist; their ids, or an empty list after `timeoutMs`.
    std::vector<Window> waitFor(const std::string& title, int timeoutMs, std::size_t count = 1);

    QSize clientSize(Window window);
    // The pictures of the window's icon as the window manager reads them (_NET_WM_ICON), in order.
    std::vector<QImage> icons(Window window);
    // Waits until the window carries an icon; its pictures, or none after `timeoutMs`.
    std::vector<QImage> waitForIcons(Window window, int timeoutMs);
    QImage grab(Window window);
    void resize(Window window, int width, int height);
    void requestClose(Window window);
    // Waits until a window manager announces itself on the screen (_NET_SUPPORTING_WM_CHECK).
    bool waitForWindowManager(int timeoutMs);

private:
    void findIn(Window parent, const std::string& title, int depth, std::vector<Window>& found);

    _XDisplay* display_ = nullptr;
};

}  // namespace launchertest
