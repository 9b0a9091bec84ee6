// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/Editor.h"
#include "generator/RandomSource.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Shell.h"
#include "window/frmMain.h"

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
  std::optional<QString> openFile(const QString&, const QString&, const QStringList&) override {
    return std::nullopt;
  }
};

class NoShell : public platform::Shell {
 public:
  platform::OpenResult open(const QString&, const QString&) override {
    return platform::OpenResult::failed(QStringLiteral("nothing starts here"));
  }
};

// The editor's window in a game folder of its own with its scheme folder, built as
// start-up builds it, on an application set up as the program's; `ready` is false when the
// folder could not be made or the set-up failed.
struct ProbeWindow {
  bool prepared = app::prepareApplication().isEmpty();
  QTemporaryDir game;
  bool ready =
      prepared && game.isValid() && QDir(game.path()).mkpath(QStringLiteral("User/Schemes"));
  modSchemes::MersenneSource source{modSchemes::clockSeed()};
  QuietPrompt prompt;
  NoShell shell;
  platform::SchemePaths paths = platform::buildPaths(game.path());
  app::Editor editor{WindowServices{source, prompt, shell, paths}, lookAtGameFolder(paths)};
  frmMain& window = editor.window;
};

// Moves the real pointer onto the middle of `widget` through the X server; false when
// xdotool fails.
inline bool pointAt(const QWidget* widget) {
  const QPoint at = widget->mapToGlobal(widget->rect().center());
  const std::string move =
      "xdotool mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y());
  return std::system(move.c_str()) == 0;
}
