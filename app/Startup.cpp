#include "app/Startup.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <utility>

#include "app/Caption.h"
#include "commands/Messages.h"
#include "platform/Paths.h"
#include "core/SchemeRecord.h"
#include "window/frmMain.h"

namespace app {

namespace {

void disable(const frmMain& window, const char* name) {
  if (auto* control = window.control<QWidget>(QLatin1String(name))) control->setEnabled(false);
}

}  // namespace

Zarvel::Zarvel(std::unique_ptr<platform::SingleInstance> lock, modSchemes::RandomSource* source)
    : lock_(std::move(lock)),
      ownSource_(source ? nullptr
                        : std::make_unique<modSchemes::MersenneSource>(modSchemes::clockSeed())),
      source_(source ? *source : *ownSource_) {}

Zarvel::~Zarvel() = default;

platform::Message schemesFolderWarning(const QString& schemesFolder) {
  return commands::warning(commands::joinLines(
      {QStringLiteral("Warning: schemes folder not found. You will be unable to save any scheme."),
       QString(), schemesFolder, QString(),
       QStringLiteral("- place zarvel.exe into W:A directory and try again")}));
}

std::unique_ptr<Zarvel> startZarvel(const StartupEnvironment& environment) {
  auto lock = std::make_unique<platform::SingleInstance>(environment.lockPath);
  if (lock->anotherCopyRunning()) return nullptr;

  std::unique_ptr<Zarvel> zarvel(new Zarvel(std::move(lock), environment.source));
  const platform::SchemePaths paths = platform::buildPaths(environment.programFolder);
  // The warning comes before the window exists: the window's timers start
  // with it, and they must not tick inside the warning's event loop.
  const bool schemesFolderFound = platform::PathFileExists(paths.schemesFolder);
  if (!schemesFolderFound) environment.prompt.message(schemesFolderWarning(paths.schemesFolder));

  zarvel->window_ = std::make_unique<frmMain>(
      WindowServices{zarvel->source_, environment.prompt, environment.shell, paths});
  frmMain& window = *zarvel->window_;
  window.setWindowTitle(windowCaption());
  if (!schemesFolderFound) {
    for (const char* name : {"cmdSaveRnd", "chkAutoGen", "cmdSave"}) disable(window, name);
  }
  const std::array<std::pair<const QString&, const char*>, 3> launchers{{
      {paths.gamePath, "cmdStart"},
      {paths.mirkoltPath, "cmdMirkolt"},
      {paths.duskwinPath, "cmdDuskwin"},
  }};
  for (const auto& [path, button] : launchers) {
    if (!platform::PathFileExists(path)) disable(window, button);
  }

  window.record() = modSchemes::defaultRecord();
  window.ShowScheme();
  if (auto* save = window.control<QWidget>(QStringLiteral("cmdSave"))) {
    save->setToolTip(paths.schemesFolder);
  }
  window.SetUpWindow();
  return zarvel;
}

}  // namespace app
