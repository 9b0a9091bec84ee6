// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// Windows only: WindowsError.cpp is compiled for Windows alone.

#include <string>
#include <string_view>

namespace modSchemes {

// The system's own words for a GetLastError() code, in the user's language, as UTF-8 on
// one line without the closing full stop: the window puts "Error: " before it.
std::string windowsErrorText(unsigned long code);

// Windows' own UTF-16 text (names, the command line, the environment) as UTF-8; a lone
// surrogate becomes U+FFFD.
std::string utf8FromWide(std::wstring_view text);

}  // namespace modSchemes
