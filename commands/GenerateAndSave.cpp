#include "commands/GenerateAndSave.h"

#include "generator/GeneratedName.h"
#include "commands/Messages.h"
#include "platform/Paths.h"
#include "core/SchemeFile.h"
#include "platform/Shell.h"

namespace commands {

modSchemes::WriteResult GenerateAndSaveScheme(modSchemes::RandomSource& source, const QString& schemesFolder,
                           const ModeSwitches& switches) {
  const modSchemes::SchemeRecord record = Randomize(source, switches);
  const std::string name = modSchemes::generatedFileName(
      modSchemes::generatedNamePrefix(switches.noWeapons, switches.walkForWeapons,
                                      switches.overkill),
      record);
  const QString path = schemesFolder + QString::fromStdString(name);
  // Fast: a generated scheme can be rolled again, a flush per file would
  // throttle automatic generation.
  return modSchemes::writeSchemeFile(platform::toFsPath(path), record, modSchemes::Durability::Fast);
}

void RandomizeAndSave(platform::Prompt& prompt, modSchemes::RandomSource& source,
                      const QString& schemesFolder, const ModeSwitches& switches) {
  if (!platform::PathFileExists(schemesFolder)) {
    prompt.message(pathNotFoundMessage(schemesFolder));
    return;
  }
  const modSchemes::WriteResult written = GenerateAndSaveScheme(source, schemesFolder, switches);
  if (!written) prompt.message(writeError(QString::fromStdString(written.error)));
}

}  // namespace commands
