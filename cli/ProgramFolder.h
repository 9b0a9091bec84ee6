#pragma once

#include <filesystem>
#include <string_view>

namespace zarvelcli {

// The folder that holds the running program: the kernel's link to it when there is one,
// else argv[0] taken as a path, or looked up in the search path like the shell does.
std::filesystem::path programFolder(std::string_view argv0,
                                    const std::filesystem::path& selfLink = "/proc/self/exe",
                                    std::string_view searchPath = {});

}  // namespace zarvelcli
