#pragma once

#include <cstdio>
#include <optional>

#include "platform/Prompt.h"
#include "platform/Shell.h"

// What the window needs of the desktop, for probes that drive it: messages go to
// stderr, no question gets an answer, nothing starts.
class QuietPrompt : public platform::Prompt {
 public:
  platform::Answer message(const platform::Message& message) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
    return platform::Answer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
};

class NoShell : public platform::Shell {
 public:
  platform::OpenResult open(const QString&, const QString&) override {
    return platform::OpenResult::failed(QStringLiteral("nothing starts here"));
  }
};
