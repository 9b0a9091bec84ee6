#include "GenerateAndSave.h"

#include "Fingerprint.h"
#include "FsPath.h"
#include "Messages.h"
#include "SchemeFile.h"
#include "Shell.h"

namespace commands {

bool GenerateAndSaveScheme(modSchemes::RandomSource& source, const QString& schemesFolder,
                           const ModeSwitches& switches) {
  const QString prefix = schemeFilePrefix(switches);
  const modSchemes::SchemeRecord record = Randomize(source, switches);
  const QString path = schemesFolder + prefix +
                       QString::fromStdString(modSchemes::SchemeFingerprint(record)) +
                       QStringLiteral(".wsc");
  // Fast: a generated scheme can be rolled again, a flush per file would
  // throttle automatic generation.
  return modSchemes::writeSchemeFile(toFsPath(path), record, modSchemes::Durability::Fast).ok;
}

void RandomizeAndSave(platform::Prompt& prompt, modSchemes::RandomSource& source,
                      const QString& schemesFolder, const ModeSwitches& switches) {
  if (!platform::PathFileExists(schemesFolder)) {
    prompt.message(pathNotFoundMessage(schemesFolder));
    return;
  }
  GenerateAndSaveScheme(source, schemesFolder, switches);
}

}  // namespace commands
