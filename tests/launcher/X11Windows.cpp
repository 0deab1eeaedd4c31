/*
 * Talks to an X server through one Xlib connection, opened by the constructor and closed by the
 * destructor. Apart from isOpen(), the methods use the connection without checking it, so callers
 * check isOpen() first. Titles lead to window ids through find() or waitFor(), and those ids are
 * what the size, icon, picture, resize and close methods take. The waiting methods share one
 * polling loop and block the calling thread.
 */
#include "X11Windows.h"

#include <QRect>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace launchertest {

X11Windows::X11Windows(const std::string& display) {
    // A server may refuse a connection when another was closed just before: try a few times.
    for (int attempt = 0; attempt < 20 && !display_; ++attempt) {
        // Twenty attempts with 100 ms pauses wait about two seconds in total; after that display_
        // stays null and isOpen() reports false.
        display_ = XOpenDisplay(display.c_str());
        if (!display_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

X11Windows::~X11Windows() {
    if (display_) XCloseDisplay(display_);
}

std::vector<X11Windows::Window> X11Windows::find(const std::string& title) {
    std::vector<Window> found;
    // A window manager puts each top-level window into a frame of its own: one level further down.
    findIn(DefaultRootWindow(display_), title, 2, found);
    return found;
}

void X11Windows::findIn(Window parent, const std::string& title, int depth, std::vector<Window>& found) {
    ::Window root = 0, ignored = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, parent, &root, &ignored, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Unmapped windows are skipped together with their subtrees, since nothing inside them can
        // be viewable.
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        char* name = nullptr;
        bool matched = false;
        if (XFetchName(display_, children[i], &name) && name) {
            matched = title == name;
            XFree(name);
        }
        // A matching window is not searched further, so a frame that carries its client's title is
        // returned in place of the client, not in addition to it.
        if (matched) found.push_back(children[i]);
        else if (depth > 1) findIn(children[i], title, depth - 1, found);
    }
    // Xlib allocates the child list, and it is freed here once the recursion no longer needs it.
    if (children) XFree(children);
}

namespace {

// Asks `look` every 50 ms until `enough` holds for what it gives; that, or an empty list after
// `timeoutMs`.
template <typename Look, typename Enough>
auto poll(int timeoutMs, Look look, Enough enough) -> decltype(look()) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto found = look();
        // The condition is tested before the deadline, so even a timeout of 0 looks once. A result
        // that falls short is dropped at the deadline: one window found when two were wanted gives
        // an empty list.
        if (enough(found)) return found;
        if (std::chrono::steady_clock::now() > deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

std::vector<X11Windows::Window> X11Windows::waitFor(const std::string& title, int timeoutMs, std::size_t count) {
    return poll(timeoutMs, [&] { return find(title); }, [&](const std::vector<Window>& found) { return found.size() >= count; });
}

std::vector<QImage> X11Windows::waitForIcons(Window window, int timeoutMs) {
    return poll(timeoutMs, [&] { return icons(window); }, [](const std::vector<QImage>& found) { return !found.empty(); });
}

QSize X11Windows::clientSize(Window window) {
    XWindowAttributes attributes;
    // The default QSize is invalid and counts as empty, which grab() relies on to return a null
    // image.
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    return {attributes.width, attributes.height};
}

std::vector<QImage> X11Windows::icons(Window window) {
    std::vector<QImage> out;
    const Atom property = XInternAtom(display_, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so up to 4,194,304 values are read in one request.
    if (XGetWindowProperty(display_, window, property, 0, 1 << 22, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success || !data)
        return out;
    // Each picture: width, height, then its pixels as 0xAARRGGBB, each in a long.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // Xlib hands out format 32 items as C longs, also where a long has 64 bits, hence the unsigned
    // long pointer. Other formats skip the loop and give no pictures.
    for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
        const unsigned long width = values[at], height = values[at + 1];
        // The loop condition keeps count - at - 2 from going below zero. A 16 x 16 picture needs
        // 256 values after its two sizes, so the next one starts 258 further on; a picture cut
        // short ends the list but keeps those before it.
        if (width == 0 || height == 0 || width * height > count - at - 2) break;
        QImage picture(int(width), int(height), QImage::Format_ARGB32);
        for (unsigned long i = 0; i < width * height; ++i)
            picture.setPixel(int(i % width), int(i / width), QRgb(values[at + 2 + i]));
        out.push_back(picture);
        at += 2 + width * height;
    }
    XFree(data);
    return out;
}

QImage X11Windows::grab(Window window) {
    QSize size = clientSize(window);
    if (size.isEmpty()) return {};
    // Only the part on the screen can be read (a window manager may place a tall window partly
    // below the screen's edge); the rest stays black.
    int left = 0, top = 0;
    ::Window child = 0;
    const ::Window root = DefaultRootWindow(display_);
    XTranslateCoordinates(display_, window, root, 0, 0, &left, &top, &child);
    const QRect onScreen = QRect(QPoint(left, top), size) &
                           QRect(0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                                 DisplayHeight(display_, DefaultScreen(display_)));
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::black);
    if (onScreen.isEmpty()) return out;
    // Back to window coordinates: a 100 pixel wide window at left = -10 is visible from screen x 0
    // to 89, so part starts at x = 10 and is 90 wide. XGetImage fails with an error if the area
    // reaches beyond the screen.
    const QRect part = onScreen.translated(-left, -top);
    XImage* image = XGetImage(display_, window, part.x(), part.y(), part.width(), part.height(), AllPlanes, ZPixmap);
    if (!image) return {};
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) out.setPixel(part.x() + x, part.y() + y, XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
}

void X11Windows::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, width, height);
    // XSync sends the buffered request and waits until the server has processed it. A window
    // manager may still apply the size later, so the new size need not be in force on return.
    XSync(display_, False);
}

void X11Windows::requestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

bool X11Windows::waitForWindowManager(int timeoutMs) {
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const bool present = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                                                AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
                             items > 0;
        // Xlib may return a buffer even for a property without items, so freeing depends on the
        // pointer and not on `present`.
        if (data) XFree(data);
        if (present) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace launchertest
