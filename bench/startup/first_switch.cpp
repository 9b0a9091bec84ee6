// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// How long the first switch to "Weapons" takes, the page's pictures decoded then: a real
// click on its option button, sent through the X server with xdotool, timed from the
// button's mouse release to the end of the repaint that shows the page. Needs an X
// server and xdotool (first_switch.sh provides both); one switch per run, since only
// the first one decodes.
//
//   zarvel_first_switch
//
// Prints "<ms from release to painted> <ms from xdotool exiting to painted>".
#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "bench/support/ProbeWindow.h"
#include "window/frmMain.h"

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The release on the option button, and the end of the first repaint of the window
// after it: the window paints and flushes while it handles its update request.
class SwitchClock : public QObject {
 public:
  SwitchClock(QWidget* option, QWidget* window) : option_(option), window_(window) {
    option->installEventFilter(this);
    window->installEventFilter(this);
  }
  Clock::time_point released;
  Clock::time_point painted;
  bool done = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == option_ && event->type() == QEvent::MouseButtonRelease) {
      released = Clock::now();
    } else if (watched == window_ && event->type() == QEvent::UpdateRequest &&
               released != Clock::time_point{} && !done) {
      window_->removeEventFilter(this);
      QCoreApplication::sendEvent(window_, event);
      painted = Clock::now();
      done = true;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* option_;
  QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ProbeWindow probe;
  if (!probe.ready) return 1;
  frmMain& window = probe.window;
  window.show();

  auto* weapons = window.findChild<QRadioButton*>(QStringLiteral("bOption(1)"));
  SwitchClock clock(weapons, &window);
  Clock::time_point sent;
  std::atomic<bool> clicked{false};
  std::thread click;

  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!clock.done || !clicked) return;
    poll.stop();
    std::printf("%.2f %.2f\n", millis(clock.painted - clock.released),
                millis(clock.painted - sent));
    application.quit();
  });
  // Mapped and settled first; then the pointer rests on the option and clicks.
  QTimer::singleShot(1000, [&] {
    if (!pointAt(weapons)) {
      std::fprintf(stderr, "xdotool failed\n");
      application.exit(1);
      return;
    }
    QTimer::singleShot(300, [&] {
      click = std::thread([&] {
        const int status = std::system("xdotool click --delay 0 1");
        sent = Clock::now();
        clicked = status == 0;
      });
      poll.start();
    });
  });
  QTimer::singleShot(10000, [&] {
    std::fprintf(stderr, "the page was not shown\n");
    application.exit(1);
  });
  const int status = application.exec();
  if (click.joinable()) click.join();
  return status;
}
