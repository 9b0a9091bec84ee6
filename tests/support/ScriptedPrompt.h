// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Prompt.h"

namespace testsupport {

// Records every box the program shows and answers from a script; an empty
// script answers a message with its default (or first) button and an input
// box with Cancel.
class ScriptedPrompt : public platform::Prompt {
 public:
  struct Input {
    QString title;
    QString prompt;
    QString defaultText;
  };

  platform::Answer message(const platform::Message& message) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& defaultText) override;

  std::optional<QString> openFile(const QString& title, const QString& folder,
                                  const QStringList& filters) override;

  struct Open {
    QString title;
    QString folder;
    QStringList filters;
  };

  std::deque<platform::Answer> messageAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::vector<platform::Message> messages;
  std::vector<Input> inputs;
  std::deque<std::optional<QString>> openAnswers;  // none left: Cancel
  std::vector<Open> opens;
};

}  // namespace testsupport
