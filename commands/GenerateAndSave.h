// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <optional>

#include "commands/ModeSwitches.h"
#include "core/SchemeFile.h"
#include "generator/RandomSource.h"
#include "platform/Prompt.h"

namespace commands {

// Rolls a scheme in the switches' mode and writes it into the scheme folder
// as prefix + fingerprint + ".wsc", replacing a file of that name. A failed
// write leaves a file of the same name that was already there as it was, and
// nothing of this attempt behind.
struct GeneratedScheme {
  modSchemes::WriteResult written;
  QString fileName;
  explicit operator bool() const { return written.ok; }
};
[[nodiscard]] GeneratedScheme GenerateAndSaveScheme(modSchemes::RandomSource& source,
                                                    const QString& schemesFolder,
                                                    const ModeSwitches& switches);

// The click of "Randomize && Save": one scheme, or the path message when the
// folder is gone. A failed write says why, as "Save as..." does.
// Gives the saved file's name.
std::optional<QString> RandomizeAndSave(platform::Prompt& prompt, modSchemes::RandomSource& source,
                                        const QString& schemesFolder, const ModeSwitches& switches);

}  // namespace commands
