#pragma once

#include <string>

#include "core/SchemeRecord.h"

namespace modSchemes {

// "~" + the mode letters + "_": D when neither mode flag is set, else W and/or N;
// then O for overkill.
std::string generatedNamePrefix(bool noWeapons, bool walkForWeapons, bool overkill);

// A generated scheme's file name: the prefix, its fingerprint and ".wsc", so a
// scheme rolled twice in one mode lands in the same file.
std::string generatedFileName(const std::string& prefix, const SchemeRecord& record);

}  // namespace modSchemes
