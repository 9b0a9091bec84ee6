// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The yardstick for automatic generation and for the idle window: a bare Qt
// program with a small window and one 1 ms timer that only counts its ticks.
// Runs for the given seconds (default 10), then prints "ticks <n> ms <elapsed>".
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare ticker"));
  window.resize(200, 100);
  window.show();

  long long ticks = 0;
  QElapsedTimer clock;
  QTimer timer;
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
    timer.stop();
    std::printf("ticks %lld ms %lld\n", ticks, static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    QApplication::quit();
  });
  clock.start();
  timer.start();
  return application.exec();
}
