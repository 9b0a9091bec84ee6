#pragma once

#include <QString>
#include <memory>

#include "Prompt.h"
#include "RandomSource.h"
#include "Shell.h"
#include "SingleInstance.h"

class frmMain;

namespace app {

struct StartupEnvironment {
  QString programFolder;  // the game's folder, where the program lives
  QString lockPath;       // the single-copy lock
  platform::Prompt& prompt;
  platform::Shell& shell;
};

// What runs for the life of the program: the single-copy lock, the one random
// source and the main window, ready to be shown.
class Zarvel {
 public:
  ~Zarvel();
  Zarvel(const Zarvel&) = delete;
  Zarvel& operator=(const Zarvel&) = delete;

  frmMain& window() const { return *window_; }
  modSchemes::RandomSource& source() { return source_; }

 private:
  friend std::unique_ptr<Zarvel> startZarvel(const StartupEnvironment& environment);
  explicit Zarvel(std::unique_ptr<platform::SingleInstance> lock);

  std::unique_ptr<platform::SingleInstance> lock_;
  modSchemes::MersenneSource source_;
  std::unique_ptr<frmMain> window_;
};

// Null when another copy already runs: then nothing was shown.
std::unique_ptr<Zarvel> startZarvel(const StartupEnvironment& environment);

// The warning shown when the scheme folder is missing.
platform::Message schemesFolderWarning(const QString& schemesFolder);

}  // namespace app
