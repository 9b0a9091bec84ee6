#include "generator/GeneratedName.h"

#include "core/Fingerprint.h"

namespace modSchemes {

std::string generatedNamePrefix(bool noWeapons, bool walkForWeapons, bool overkill) {
  std::string prefix = "~";
  if (!noWeapons && !walkForWeapons) prefix += 'D';
  if (walkForWeapons) prefix += 'W';
  if (noWeapons) prefix += 'N';
  if (overkill) prefix += 'O';
  return prefix + '_';
}

std::string generatedFileName(const std::string& prefix, const SchemeRecord& record) {
  return prefix + SchemeFingerprint(record) + ".wsc";
}

}  // namespace modSchemes
