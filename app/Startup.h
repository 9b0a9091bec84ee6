#pragma once

#include <QString>
#include <memory>

#include "platform/Prompt.h"
#include "generator/RandomSource.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"

class frmMain;

namespace app {

struct StartupEnvironment {
  QString programFolder;  // the game's folder, where the program lives
  QString lockPath;       // the single-copy lock
  platform::Prompt& prompt;
  platform::Shell& shell;
  // The run's random source; none given: one of our own, seeded from the clock.
  modSchemes::RandomSource* source = nullptr;
};

// What runs for the life of the program: the single-copy lock, the one random
// source and the main window, ready to be shown.
class Zarvel {
 public:
  ~Zarvel();
  Zarvel(const Zarvel&) = delete;
  Zarvel& operator=(const Zarvel&) = delete;

  frmMain& window() const { return *window_; }

 private:
  friend std::unique_ptr<Zarvel> startZarvel(const StartupEnvironment& environment);
  Zarvel(std::unique_ptr<platform::SingleInstance> lock, modSchemes::RandomSource* source);

  std::unique_ptr<platform::SingleInstance> lock_;
  std::unique_ptr<modSchemes::MersenneSource> ownSource_;
  modSchemes::RandomSource& source_;
  std::unique_ptr<frmMain> window_;
};

// Null when another copy already runs: then nothing was shown.
std::unique_ptr<Zarvel> startZarvel(const StartupEnvironment& environment);

// The warning shown when the scheme folder is missing.
platform::Message schemesFolderWarning(const QString& schemesFolder);

}  // namespace app
