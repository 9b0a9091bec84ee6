// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/FileNames.h"

#include <cstdint>
#include <type_traits>

namespace modSchemes {

namespace {

using Char = wchar_t;

// Everything this looks for but the superscripts is below 0x80, where a wide unit is ASCII.
std::uint32_t unit(Char ch) { return static_cast<std::make_unsigned_t<Char>>(ch); }

char asciiUpper(Char ch) {
  const std::uint32_t u = unit(ch);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
  return u < 0x80 ? static_cast<char>(u) : '\0';
}

bool equalsAsciiUpper(std::wstring_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (asciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

// COM and LPT take a digit, 0 included, or one of the superscripts 1, 2 and 3 that
// Windows matches as well.
bool isPortNumber(std::wstring_view rest) {
  if (rest.size() == 1 && unit(rest[0]) >= '0' && unit(rest[0]) <= '9') return true;
  return rest.size() == 1 &&
         (unit(rest[0]) == 0xB9 || unit(rest[0]) == 0xB2 || unit(rest[0]) == 0xB3);
}

// A device name stays one whatever follows its first dot ("nul.txt.wsc" is NUL), and
// with spaces before that dot.
bool isDeviceName(std::wstring_view name) {
  auto stem = name.substr(0, name.find(Char('.')));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (equalsAsciiUpper(stem, device)) return true;
  }
  if (stem.size() < 4) return false;
  const auto prefix = stem.substr(0, 3);
  return (equalsAsciiUpper(prefix, "COM") || equalsAsciiUpper(prefix, "LPT")) &&
         isPortNumber(stem.substr(3));
}

std::optional<std::string> problemOf(std::wstring_view name) {
  if (name.empty()) return "A file name cannot be empty";
  for (const Char ch : name) {
    const std::uint32_t u = unit(ch);
    if (u < 0x20) return "Windows does not allow control characters in a file name";
    // ':' would also name a stream inside another file.
    if (u < 0x80 &&
        std::string_view("<>:\"/\\|?*").find(static_cast<char>(u)) != std::string_view::npos) {
      return std::string("Windows does not allow ") + static_cast<char>(u) + " in a file name";
    }
  }
  // Windows drops them silently, and would write a file of another name.
  if (name.back() == '.' || name.back() == ' ') {
    return "Windows does not allow a dot or a space at the end of a file name";
  }
  if (isDeviceName(name)) return "Windows keeps this name for a device";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> windowsNameProblem(std::wstring_view fileName) {
  return problemOf(fileName);
}

}  // namespace modSchemes
