// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "app/key_locks.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>

namespace {

// Reads the state of the lock keys and tells a caller when to read it again. An event filter on
// the whole application calls back on key releases, application state changes and window
// activation, but passes no state along. The callback is left to ask CurrentKeyLocks, which
// queries the X display anew on each call.
class LockWatcher : public QObject {
  public:
    LockWatcher(QObject* owner, std::function<void()> changed)
        : QObject(owner), changed_(std::move(changed)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyRelease:
            case QEvent::ApplicationStateChange:
            case QEvent::WindowActivate:
                changed_();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> changed_;
};

}  // namespace

void WatchKeyLocks(QObject* owner, std::function<void()> changed) {
    // Without an application object there is nothing to filter, and changed is dropped uncalled.
    if (!qGuiApp) return;
    // Being on the application, the filter can see one key release several times, on its way from
    // window to widget.
    qGuiApp->installEventFilter(new LockWatcher(owner, std::move(changed)));  // owner deletes it
}

// Last in the file: the X11 headers define macros (KeyRelease, None, Bool) that clash with Qt.
#if __has_include(<X11/XKBlib.h>) && defined(WEYRA_WITH_X11)
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#define WEYRA_KEY_LOCKS_X11 1
#endif

KeyLocks CurrentKeyLocks() {
    KeyLocks locks;
#ifdef WEYRA_KEY_LOCKS_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return locks;
    auto named = [display](const char* name) {
        Bool on = False;
        const Atom atom = XInternAtom(display, name, False);
        // `on` means something only when an indicator of that name was found, so both must hold.
        return XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    locks.caps = named("Caps Lock");
    locks.num = named("Num Lock");
    locks.scroll = named("Scroll Lock");
#endif
    return locks;
}
