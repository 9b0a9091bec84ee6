// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/GenerateAndSave.h"

#include "commands/Messages.h"
#include "core/SchemeFile.h"
#include "generator/GeneratedName.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace commands {

GeneratedScheme GenerateAndSaveScheme(modSchemes::RandomSource& source,
                                      const QString& schemesFolder, const ModeSwitches& switches) {
  const modSchemes::SchemeRecord record = Randomize(source, switches);
  const std::string name = modSchemes::generatedFileName(
      modSchemes::generatedNamePrefix(switches.noWeapons, switches.walkForWeapons,
                                      switches.overkill),
      record);
  const QString fileName = QString::fromStdString(name);
  // Fast: a generated scheme can be rolled again, a flush per file would
  // throttle automatic generation.
  return {modSchemes::writeSchemeFile(platform::toFsPath(schemesFolder + fileName), record,
                                      modSchemes::Durability::Fast),
          fileName};
}

std::optional<QString> RandomizeAndSave(platform::Prompt& prompt, modSchemes::RandomSource& source,
                                        const QString& schemesFolder,
                                        const ModeSwitches& switches) {
  if (!platform::PathFileExists(schemesFolder)) {
    prompt.message(pathNotFoundMessage(schemesFolder));
    return std::nullopt;
  }
  const GeneratedScheme generated = GenerateAndSaveScheme(source, schemesFolder, switches);
  if (!generated) {
    prompt.message(writeError(QString::fromStdString(generated.written.error)));
    return std::nullopt;
  }
  return generated.fileName;
}

}  // namespace commands
