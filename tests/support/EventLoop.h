// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/Timer.h"
#include "support/ScriptedPrompt.h"

namespace testsupport {

// Runs the event loop until `done` holds or the time is up; says whether it holds.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  return QTest::qWaitFor(done, timeoutMs);
}

// Runs the event loop until another 1 ms timer of the system's has ticked `times` times: time
// enough for any running 1 ms timer to have ticked, had it been able to. A nested call, in a
// box's own event loop, works the same.
inline bool letTicksPass(int times) {
  std::unique_ptr<platform::Timer> sentinel =
      platform::systemTimers().make(QStringLiteral("sentinel"), 1, false);
  QSignalSpy ticks(sentinel.get(), &platform::Timer::timeout);
  sentinel->start();
  return QTest::qWaitFor([&] { return ticks.count() >= times; }, 5000);
}

// A prompt whose message box lets other things happen while it is open (`onMessage`), as a
// real modal box runs its own event loop, and that counts how many of its boxes are open at
// once.
struct ModalPrompt : ScriptedPrompt {
  int open = 0;
  int deepest = 0;
  std::function<void()> onMessage;

  platform::Answer message(const platform::Message& m) override {
    deepest = std::max(deepest, ++open);
    if (onMessage) onMessage();
    --open;
    return ScriptedPrompt::message(m);
  }
};

}  // namespace testsupport
