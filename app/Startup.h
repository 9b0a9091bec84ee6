// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "generator/RandomSource.h"
#include "platform/Handover.h"
#include "platform/Prompt.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"

namespace app {

struct Editor;

struct StartupEnvironment {
  QString programFolder;  // the game's folder, where the program lives
  QString lockPath;       // the single-copy lock
  platform::Prompt& prompt;
  platform::Shell& shell;
  // The run's random source; none given: one of our own, seeded from the clock.
  modSchemes::RandomSource* source = nullptr;
  // The command line after the program's name. The first is a file to open,
  // as "Open with" passes it; further ones are ignored, like further files
  // of a drop.
  QStringList arguments;
  // What drives the hand-over's timers: the system's clock unless a test drives them.
  platform::Timers& timers = platform::systemTimers();
};

struct Started;

// What runs for the life of the program: the single-copy lock, the one random
// source and the main window, ready to be shown.
class Zarvel {
 public:
  ~Zarvel();
  Zarvel(const Zarvel&) = delete;
  Zarvel& operator=(const Zarvel&) = delete;

  Editor& editor() const { return *editor_; }

  // Shows the window; then the file the program was started with loads, as
  // a dropped file does.
  void show();

 private:
  friend Started startZarvel(const StartupEnvironment& environment);
  Zarvel(std::unique_ptr<platform::SingleInstance> lock, modSchemes::RandomSource* source,
         platform::Prompt& prompt, platform::Timers& timers);

  // A file opened by name loads once the window is shown and no box stands
  // in front of it; a handed-over one brings the window to the front first.
  void open(const QString& path, bool toFront);
  void openWaiting();
  void tellRefused();

  struct Waiting {
    QString path;
    bool toFront;
  };

  std::unique_ptr<platform::SingleInstance> lock_;
  std::unique_ptr<modSchemes::MersenneSource> ownSource_;
  modSchemes::RandomSource& source_;
  platform::Prompt& prompt_;
  std::unique_ptr<Editor> editor_;
  platform::HandoverServer handover_;
  std::deque<Waiting> waiting_;
  platform::HandoverBurst refused_;  // files of the burst that were no scheme
  bool shown_ = false;
};

// What a start came to.
struct Started {
  // Null when another copy already runs: then nothing was shown, and a file given on the
  // command line went to that copy.
  std::unique_ptr<Zarvel> zarvel;
  // The program's exit code when it ends at once: not 0 when a file given to it could reach
  // no running copy, which the user was told.
  int exitCode = 0;
};
Started startZarvel(const StartupEnvironment& environment);

// The warning shown when the scheme folder is missing.
platform::Message schemesFolderWarning(const QString& schemesFolder);

}  // namespace app
