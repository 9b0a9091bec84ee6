// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// Starts a program and watches the X server for it: how long until its first top-level
// window is mapped, and its peak memory a second later. Nothing inside the program is
// asked; the display must be one that no other client maps windows on.
//
//   zarvel_map_probe PROGRAM [ARGS...]
//
// Prints "<ms to MapNotify> <peak KiB>" on one line.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The process a window says it belongs to; 0 when it does not say.
long windowPid(Display* display, Window window, Atom netWmPid) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

long peakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = -1;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> value;
      break;
    }
    status.ignore(4096, '\n');
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  if (pid < 0) return 1;

  const Clock::time_point deadline = start + std::chrono::seconds(30);
  double ms = -1;
  while (ms < 0 && Clock::now() < deadline) {
    if (XPending(display) == 0) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "%s ended before it showed a window\n", argv[1]);
        return 1;
      }
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, 10);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    const Clock::time_point mapped = Clock::now();
    const long owner = windowPid(display, event.xmap.window, netWmPid);
    if (owner != 0 && owner != pid) continue;
    ms = std::chrono::duration<double, std::milli>(mapped - start).count();
  }
  if (ms < 0) {
    std::fprintf(stderr, "%s showed no window in time\n", argv[1]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }

  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long peak = peakKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.1f %ld\n", ms, peak);
  return 0;
}
