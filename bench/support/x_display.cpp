/*
 * Finds a window by its title among the direct children of the root window, copies its contents
 * from the X server and searches them for a coloured pixel. Windows that vanish in the meantime
 * are passed over, which relies on the error handler that the constructor installs.
 */
#include "support/x_display.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace mirelo {

namespace {

// A window may go between listing it and looking at it; Xlib's own handler would end the process for that.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XDisplay::XDisplay() : display(XOpenDisplay(nullptr)) {
    if (!display) throw std::runtime_error("there is no display");
    // Xlib keeps one error handler for the whole process, so this applies to other connections
    // too.
    XSetErrorHandler(IgnoreError);
}

XDisplay::~XDisplay() {
    XCloseDisplay(display);
}

bool XDisplay::ShowsAPicture(std::string_view title) {
    Window root = DefaultRootWindow(display), parent{}, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return false;
    bool shown = false;
    for (unsigned i = 0; i < count && !shown; ++i) {
        char* name = nullptr;
        if (!XFetchName(display, children[i], &name)) continue;
        const bool matches = title == name;
        XFree(name);
        XWindowAttributes attributes{};
        if (!matches || !XGetWindowAttributes(display, children[i], &attributes)) continue;
        // Reading the image of a window that is not viewable is an X error.
        if (attributes.map_state != IsViewable) continue;
        XImage* image = XGetImage(display, children[i], 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) continue;
        // Every seventh pixel each way is enough: 540x960 takes 78 * 138 = 10,764 reads instead of
        // 518,400.
        for (int y = 0; y < attributes.height && !shown; y += 7) {
            for (int x = 0; x < attributes.width && !shown; x += 7) {
                const unsigned long pixel = XGetPixel(image, x, y) & 0xffffff;
                shown = pixel != 0 && pixel != 0xffffff;
            }
        }
        XDestroyImage(image);
    }
    if (children) XFree(children);
    return shown;
}

}  // namespace mirelo
