// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "support/ScriptedPrompt.h"

namespace testsupport {

// Logs each box before choosing its answer, so a test can check what was asked even after the
// script has run out. Messages, input boxes and file boxes keep separate queues, taken from the
// front one per call, so answering one kind never uses up another's script. A fallback leaves the
// queues alone.
platform::Answer ScriptedPrompt::message(const platform::Message& message) {
  messages.push_back(message);
  if (!messageAnswers.empty()) {
    const platform::Answer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  if (message.defaultButton) return *message.defaultButton;
  // With no default named, the first button answers: Yes for YesNo, Abort for AbortRetryIgnore.
  switch (message.buttons) {
    case platform::Buttons::YesNo:
      return platform::Answer::Yes;
    case platform::Buttons::AbortRetryIgnore:
      return platform::Answer::Abort;
    case platform::Buttons::Ok:
      break;
  }
  return platform::Answer::Ok;
}

std::optional<QString> ScriptedPrompt::input(const QString& title, const QString& prompt,
                                             const QString& defaultText) {
  inputs.push_back({title, prompt, defaultText});
  if (inputAnswers.empty()) return std::nullopt;
  std::optional<QString> answer;
  // The swap leaves nullopt in the slot that pop_front then drops; a scripted nullopt comes out as
  // Cancel.
  answer.swap(inputAnswers.front());
  inputAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompt::openFile(const QString& title, const QString& folder,
                                                const QStringList& filters) {
  opens.push_back({title, folder, filters});
  if (openAnswers.empty()) return std::nullopt;
  std::optional<QString> answer;
  answer.swap(openAnswers.front());
  openAnswers.pop_front();
  return answer;
}

}  // namespace testsupport
