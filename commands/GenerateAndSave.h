#pragma once

#include <QString>

#include "commands/ModeSwitches.h"
#include "core/SchemeFile.h"
#include "platform/Prompt.h"
#include "generator/RandomSource.h"

namespace commands {

// Rolls a scheme in the switches' mode and writes it into the scheme folder
// as prefix + fingerprint + ".wsc", replacing a file of that name. A failed
// write leaves a file of the same name that was already there as it was, and
// nothing of this attempt behind.
[[nodiscard]] modSchemes::WriteResult GenerateAndSaveScheme(modSchemes::RandomSource& source, const QString& schemesFolder,
                           const ModeSwitches& switches);

// The click of "Randomize && Save": one scheme, or the path message when the
// folder is gone. A failed write says why, as "Save as..." does.
void RandomizeAndSave(platform::Prompt& prompt, modSchemes::RandomSource& source,
                      const QString& schemesFolder, const ModeSwitches& switches);

}  // namespace commands
