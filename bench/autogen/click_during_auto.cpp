// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// How soon the window answers a click while "Auto" is saving a scheme on
// every tick: real clicks on "Randomize", sent through the X server with
// xdotool, against the times of the ticks around them. Needs an X server and
// xdotool (auto_vs_bare.sh provides both).
//
//   zarvel_click_during_auto [clicks]
//
// For each click: the ticks that ran after xdotool had handed the click to
// the X server and before the button had its release, the time between, and
// how long "Randomize" itself then took.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/support/ProbeWindow.h"
#include "commands/AutoGeneration.h"
#include "window/frmMain.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? T{} : values[values.size() / 2];
}

// Notes when the button's mouse release arrives, before it runs its click.
class ReleaseClock : public QObject {
 public:
  using QObject::QObject;
  std::vector<Clock::time_point> releases;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) releases.push_back(Clock::now());
    return QObject::eventFilter(watched, event);
  }
};

struct Click {
  Clock::time_point launched;
  std::atomic<bool> done{false};
  Clock::time_point sent;  // xdotool has exited: the click is with the X server
  std::thread thread;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

  ProbeWindow probe;
  if (!probe.ready) return 1;
  frmMain& window = probe.window;
  window.show();

  std::vector<Clock::time_point> ticks;
  ticks.reserve(1u << 20);
  auto* generation = window.findChild<commands::AutoGeneration*>(QStringLiteral("tmrAutoGen"));
  QObject::connect(generation, &commands::AutoGeneration::saveRandomCaptionChanged,
                   [&ticks] { ticks.push_back(Clock::now()); });
  auto* randomize = window.findChild<QPushButton*>(QStringLiteral("cmdRandom"));
  ReleaseClock arrivals;
  randomize->installEventFilter(&arrivals);
  std::vector<Clock::time_point> handled;  // "Randomize" has run: after the window's own slot
  QObject::connect(randomize, &QPushButton::clicked,
                   [&handled] { handled.push_back(Clock::now()); });

  std::vector<int> ticksAfterSent;
  std::vector<double> latencyAfterSent;
  std::vector<double> randomizeTime;
  Click click;
  int made = 0;
  Clock::time_point autoOn;

  const auto countBetween = [&ticks](Clock::time_point from, Clock::time_point to) {
    return static_cast<int>(std::count_if(ticks.begin(), ticks.end(),
                                          [&](Clock::time_point t) { return t > from && t < to; }));
  };
  const auto launch = [&click] {
    click.done = false;
    click.launched = Clock::now();
    click.thread = std::thread([&click] {
      std::system("xdotool click --delay 0 1");
      click.sent = Clock::now();
      click.done = true;
    });
  };

  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!click.done || static_cast<int>(handled.size()) <= made) return;
    click.thread.join();
    const auto index = static_cast<std::size_t>(made);
    const Clock::time_point arrived = arrivals.releases.at(index);
    ticksAfterSent.push_back(countBetween(click.sent, arrived));
    latencyAfterSent.push_back(micros(arrived - click.sent));
    randomizeTime.push_back(micros(handled[index] - arrived));
    std::printf(
        "click %2d: %d tick(s) between the X server and the button, %6.0f us; Randomize "
        "%5.0f us; %2d tick(s) since xdotool was started\n",
        made + 1, ticksAfterSent.back(), latencyAfterSent.back(), randomizeTime.back(),
        countBetween(click.launched, arrived));
    ++made;
    if (made < clicks) {
      QTimer::singleShot(30, launch);
      return;
    }
    poll.stop();
    const double seconds = std::chrono::duration<double>(Clock::now() - autoOn).count();
    std::printf("clicks %d: ticks between the X server and the button: median %d, max %d\n", made,
                median(ticksAfterSent),
                *std::max_element(ticksAfterSent.begin(), ticksAfterSent.end()));
    std::printf(
        "time from the X server to the button: median %.0f us, max %.0f us (negative: "
        "there before xdotool had exited); Randomize itself: median %.0f us\n",
        median(latencyAfterSent),
        *std::max_element(latencyAfterSent.begin(), latencyAfterSent.end()), median(randomizeTime));
    std::printf("Auto meanwhile: %zu ticks in %.2f s (%.0f a second)\n", ticks.size(), seconds,
                static_cast<double>(ticks.size()) / seconds);
    window.findChild<QCheckBox*>(QStringLiteral("chkAutoGen"))->click();
    application.quit();
  });

  // Mapped and settled first; then the pointer rests on "Randomize", Auto goes
  // on, and the clicks start once it runs.
  QTimer::singleShot(1000, [&] {
    if (!pointAt(randomize)) {
      std::fprintf(stderr, "xdotool failed\n");
      application.exit(1);
      return;
    }
    window.findChild<QCheckBox*>(QStringLiteral("chkAutoGen"))->click();
    autoOn = Clock::now();
    poll.start();
    QTimer::singleShot(300, launch);
  });
  const int status = application.exec();
  if (click.thread.joinable()) click.thread.join();
  return made == clicks ? status : 1;
}
