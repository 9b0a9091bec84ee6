// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "support/ScriptedPrompt.h"

namespace testsupport {

// Runs the event loop until `done` holds or the time is up; says whether it holds.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QTest::qWait(2);
  return done();
}

// A prompt whose message box runs its own event loop for a while, as a real modal box
// does, and that counts how many of its boxes are open at once.
struct ModalPrompt : ScriptedPrompt {
  int modalMs = 0;
  int open = 0;
  int deepest = 0;
  std::function<void()> onMessage;

  platform::Answer message(const platform::Message& m) override {
    deepest = std::max(deepest, ++open);
    if (onMessage) onMessage();
    if (modalMs > 0) {
      QEventLoop loop;
      QTimer::singleShot(modalMs, &loop, &QEventLoop::quit);
      loop.exec();
    }
    --open;
    return ScriptedPrompt::message(m);
  }
};

}  // namespace testsupport
