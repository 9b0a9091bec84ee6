// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

enum class Icon { Information, Warning };
enum class Buttons { Ok, YesNo, AbortRetryIgnore };
enum class Answer { Ok, Yes, No, Abort, Retry, Ignore };

struct Message {
  QString title;
  QString text;  // lines joined by "\r\n"
  Icon icon = Icon::Warning;
  Buttons buttons = Buttons::Ok;
  std::optional<Answer> defaultButton;  // the first button when unset
  // The lines of `text` (from 0) that each name a file: a box shows each on one line,
  // shortened in the middle when it is too long for one.
  std::vector<int> nameLines = {};
};

// Every message and input box of the program goes through this, so that
// tests can script the answers.
class Prompt {
 public:
  virtual ~Prompt() = default;
  virtual Answer message(const Message& message) = 0;
  // Empty optional on Cancel; OK with an empty box gives an empty string.
  virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                       const QString& defaultText) = 0;
  // The system's dialog for one file to open, starting in `folder`, offering `filters`
  // ("Scheme files (*.wsc)") in their order. The file chosen, or nothing on Cancel.
  virtual std::optional<QString> openFile(const QString& title, const QString& folder,
                                          const QStringList& filters) = 0;
};

}  // namespace platform
