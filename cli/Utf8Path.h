// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvelcli {

// Arguments and output are UTF-8 on every system. A path built from a plain std::string
// would be read in the ANSI code page on Windows, so paths cross over only here.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8Of(const std::filesystem::path& path);
// A file name as the system lists it: bytes on POSIX systems, UTF-16 on Windows.
std::string utf8OfName(const std::filesystem::path::string_type& name);

}  // namespace zarvelcli
