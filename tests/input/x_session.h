// A connection to a test's private X server through which a test acts as the
// user does: the pointer and the keyboard through XTest, the screen's pixels,
// the top-level windows and a window of "another application". Points and
// rectangles are in screen coordinates; a test adds its window's origin.
// Include after the Qt headers (Xlib defines names Qt uses).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

class XSession
{
public:
    explicit XSession(const QByteArray &display) : d(XOpenDisplay(display.constData())) {}
    ~XSession()
    {
        if (d)
            XCloseDisplay(d);
    }
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Open, and the server injects input.
    bool ok() const
    {
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        return d != nullptr && XTestQueryExtension(d, &eventBase, &errorBase, &major, &minor);
    }

    Display *display() const { return d; }

    // A mapped window of its own at `place` that receives the events of
    // `mask`; returns once the server has mapped it.
    Window makeWindow(const QRect &place, long mask)
    {
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), place.x(), place.y(),
                                             unsigned(place.width()), unsigned(place.height()), 0, 0, 0);
        XSelectInput(d, w, mask | StructureNotifyMask);
        XMapWindow(d, w);
        XEvent event;
        do
            XNextEvent(d, &event);
        while (event.type != MapNotify);
        XSync(d, False);
        return w;
    }

    // The first viewable top-level window that `accept` takes, or 0.
    template <typename Accept>
    Window findWindow(Accept accept)
    {
        Window root = 0, parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && accept(children[i], a))
                found = children[i];
        }
        if (children)
            XFree(children);
        return found;
    }

    // The program's window: the top-level window of the scene's size.
    Window programWindow()
    {
        return findWindow([](Window, const XWindowAttributes &a) { return a.width == 1000 && a.height == 600; });
    }

    QString title(Window w)
    {
        char *name = nullptr;
        QString out;
        if (XFetchName(d, w, &name) && name) {
            out = QString::fromUtf8(name);
            XFree(name);
        }
        return out;
    }

    Window windowTitled(const QString &caption)
    {
        return findWindow([&](Window w, const XWindowAttributes &) { return title(w) == caption; });
    }

    QPoint origin(Window w)
    {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        return {x, y};
    }

    void focus(Window w)
    {
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        XSync(d, False);
    }

    void moveTo(QPoint at)
    {
        XTestFakeMotionEvent(d, 0, at.x(), at.y(), CurrentTime);
        XSync(d, False);
    }

    void button(bool down, unsigned which = 1)
    {
        XTestFakeButtonEvent(d, which, down ? True : False, CurrentTime);
        XSync(d, False);
    }

    // A click where the pointer is.
    void press(unsigned which = 1)
    {
        button(true, which);
        button(false, which);
    }

    void click(QPoint at, unsigned which = 1)
    {
        moveTo(at);
        press(which);
    }

    // Pressed at `from`, moved there in `steps` steps, released at `to`.
    void drag(QPoint from, QPoint to, int steps = 8)
    {
        moveTo(from);
        button(true);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps);
        button(false);
    }

    void key(unsigned keycode, bool down)
    {
        XTestFakeKeyEvent(d, keycode, down ? True : False, CurrentTime);
        XSync(d, False);
    }

    // Lower-case letters, digits, '.' and Return ('\n').
    void type(const QByteArray &text)
    {
        for (char c : text) {
            KeySym sym = NoSymbol;
            if (c == '\n')
                sym = XK_Return;
            else if (c == '.')
                sym = XK_period;
            else
                sym = XStringToKeysym(QByteArray(1, c).constData());
            const unsigned code = XKeysymToKeycode(d, sym);
            key(code, true);
            key(code, false);
        }
    }

    // The pixels of a screen rectangle, to see when the scene redraws it;
    // empty when the rectangle is not on the screen.
    QByteArray pixels(const QRect &r)
    {
        XImage *image = XGetImage(d, DefaultRootWindow(d), r.x(), r.y(), unsigned(r.width()), unsigned(r.height()),
                                  AllPlanes, ZPixmap);
        if (!image)
            return {};
        QByteArray out(image->data, image->bytes_per_line * image->height);
        XDestroyImage(image);
        return out;
    }

    // Waits until `r` has shown the same pixels for `quietMs`: whatever the
    // last input started (a slide, a fade, a list dropping) has been drawn
    // to its end. On a loaded machine the renderer can leave a slide without
    // a new frame for a few hundred milliseconds, so a few quick looks are
    // not enough. `pause(ms)` waits between looks while the test's other
    // business goes on (by default the event loop runs). False when `r`
    // never stood still within `timeoutMs`.
    template <typename Pause>
    bool settle(const QRect &r, Pause pause, int quietMs = 500, int timeoutMs = 10000)
    {
        QElapsedTimer waited, quiet;
        waited.start();
        quiet.start();
        QByteArray last = pixels(r);
        while (waited.elapsed() < timeoutMs) {
            pause(40);
            const QByteArray now = pixels(r);
            if (now != last) {
                last = now;
                quiet.restart();
            } else if (quiet.elapsed() >= quietMs) {
                return true;
            }
        }
        return false;
    }

    bool settle(const QRect &r)
    {
        return settle(r, [](int ms) { QTest::qWait(ms); });
    }

    // Key events the window received, drained.
    int keyEventsAt(Window w)
    {
        int n = 0;
        XEvent event;
        while (XCheckWindowEvent(d, w, KeyPressMask | KeyReleaseMask, &event))
            ++n;
        return n;
    }

private:
    Display *d;
};
