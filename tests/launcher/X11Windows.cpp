#include "X11Windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace launchertest {

X11Windows::X11Windows(const std::string& display) {
    // A server may refuse a connection when another was closed just before: try a few times.
    for (int attempt = 0; attempt < 20 && !display_; ++attempt) {
        display_ = XOpenDisplay(display.c_str());
        if (!display_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

X11Windows::~X11Windows() {
    if (display_) XCloseDisplay(display_);
}

std::vector<X11Windows::Window> X11Windows::find(const std::string& title) {
    std::vector<Window> found;
    ::Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        char* name = nullptr;
        if (XFetchName(display_, children[i], &name) && name) {
            if (title == name) found.push_back(children[i]);
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

std::vector<X11Windows::Window> X11Windows::waitFor(const std::string& title, int timeoutMs, std::size_t count) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::vector<Window> found = find(title);
        if (found.size() >= count) return found;
        if (std::chrono::steady_clock::now() > deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

QSize X11Windows::clientSize(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    return {attributes.width, attributes.height};
}

QImage X11Windows::grab(Window window) {
    QSize size = clientSize(window);
    if (size.isEmpty()) return {};
    XImage* image = XGetImage(display_, window, 0, 0, size.width(), size.height(), AllPlanes, ZPixmap);
    if (!image) return {};
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) out.setPixel(x, y, XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
}

void X11Windows::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, width, height);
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
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

}  // namespace launchertest
