// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/GeneratedName.h"

#include "core/Fingerprint.h"

namespace modSchemes {

namespace {

// Builds the file name of a generated scheme: a prefix that tells mode and overkill, such as
// "~WNO_", then the record's fingerprint and the extension.
std::string prefixOf(const char* letters, bool overkill) {
  return std::string("~") + letters + (overkill ? "O_" : "_");
}

}  // namespace

std::string generatedNamePrefix(GenerationMode mode, bool overkill) {
  switch (mode) {
    case GenerationMode::NoWeapons:
      return prefixOf("N", overkill);
    case GenerationMode::WalkForWeapons:
      return prefixOf("W", overkill);
    case GenerationMode::Default:
      // Default shares the return below, which also gives every path out of the switch a result.
      break;
  }
  return prefixOf("D", overkill);
}

std::string generatedNamePrefix(bool noWeapons, bool walkForWeapons, bool overkill) {
  // Has to come before effectiveMode, which would settle on WalkForWeapons and lose the N.
  if (noWeapons && walkForWeapons) return prefixOf("WN", overkill);
  return generatedNamePrefix(effectiveMode(noWeapons, walkForWeapons), overkill);
}

std::string generatedFileName(const std::string& prefix, const SchemeRecord& record) {
  return prefix + SchemeFingerprint(record) + ".wsc";
}

}  // namespace modSchemes
