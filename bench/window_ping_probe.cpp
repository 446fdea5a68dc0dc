// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// How long a window keeps its user waiting, measured from outside: pings the window's client
// with _NET_WM_PING (which Qt answers from its event loop) every 10 ms, each as soon as the
// last is answered, and writes the time of every answer that took longer than 20 ms.
//   window_ping_probe WINDOW_ID LOG
// runs until it receives SIGTERM or SIGINT, then appends "longest MS pings N" to LOG; each line
// before it is "SECONDS_SINCE_EPOCH LATENCY_MS" of one slow answer.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

volatile sig_atomic_t g_stop = 0;

void Stop(int) {
    g_stop = 1;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_ping_probe WINDOW_ID LOG\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    FILE* log = std::fopen(argv[2], "a");
    Display* display = XOpenDisplay(nullptr);
    if (!log || !display || !window) {
        std::fprintf(stderr, "window_ping_probe: no log file, display or window\n");
        return 2;
    }
    signal(SIGTERM, Stop);
    signal(SIGINT, Stop);
    const Window root = DefaultRootWindow(display);
    // The answer goes to the root window, to the clients that listen to its structure.
    XSelectInput(display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);

    double longest = 0;
    long pings = 0;
    unsigned long serial = 0;
    while (!g_stop) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = static_cast<long>(++serial);  // the "timestamp" echoed back
        event.xclient.data.l[2] = static_cast<long>(window);
        const double sent = Now();
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        bool answered = false;
        while (!answered && !g_stop) {
            while (!answered && XPending(display)) {
                XEvent reply;
                XNextEvent(display, &reply);
                answered = reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                           static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                           static_cast<unsigned long>(reply.xclient.data.l[1]) == serial;
            }
            if (answered) break;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
        }
        if (!answered) break;
        const double latencyMs = (Now() - sent) * 1e3;
        ++pings;
        longest = std::max(longest, latencyMs);
        if (latencyMs > 20) {
            std::fprintf(log, "%.3f %.1f\n", sent, latencyMs);
            std::fflush(log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fprintf(log, "longest %.1f pings %ld\n", longest, pings);
    std::fclose(log);
    XCloseDisplay(display);
    return 0;
}
