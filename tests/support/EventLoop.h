// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QTest>
#include <algorithm>
#include <functional>

#include "support/ScriptedPrompt.h"

namespace testsupport {

// Runs the event loop until `done` holds or the time is up; says whether it holds.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  return QTest::qWaitFor(done, timeoutMs);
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
