// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/Utf8Path.h"

#include <type_traits>

namespace zarvelcli {

std::filesystem::path pathFromUtf8(std::string_view text) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

namespace {

// A template, so that only the system's own branch is compiled.
template <typename Name>
std::string utf8OfNative(const Name& name) {
  // A POSIX path's UTF-8 is its bytes as they are.
  if constexpr (std::is_same_v<Name, std::string>) {
    return name;
  } else {
    return utf8Of(std::filesystem::path(name));
  }
}

}  // namespace

std::string utf8OfName(const std::filesystem::path::string_type& name) {
  return utf8OfNative(name);
}

}  // namespace zarvelcli
