#include "cli/ProgramFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zarvelcli {

namespace fs = std::filesystem;

namespace {

fs::path folderOf(const fs::path& program) {
  std::error_code ec;
  const fs::path full = fs::weakly_canonical(fs::absolute(program, ec), ec);
  return (ec ? program : full).parent_path();
}

}  // namespace

fs::path programFolder(std::string_view argv0, const fs::path& selfLink,
                       std::string_view searchPath) {
  std::error_code ec;
  const fs::path self = fs::read_symlink(selfLink, ec);
  if (!ec && self.is_absolute()) return self.parent_path();

  if (argv0.find('/') != std::string_view::npos) return folderOf(fs::path(argv0));
  if (!argv0.empty()) {
    if (searchPath.empty()) {
      const char* fromEnvironment = std::getenv("PATH");
      searchPath = fromEnvironment != nullptr ? fromEnvironment : "";
    }
    std::size_t start = 0;
    while (start <= searchPath.size()) {
      const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
      // An empty entry stands for the current folder.
      const fs::path dir(end > start ? std::string(searchPath.substr(start, end - start)) : ".");
      const fs::path candidate = dir / std::string(argv0);
      if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) {
        return folderOf(candidate);
      }
      start = end + 1;
    }
  }
  return fs::current_path(ec);
}

}  // namespace zarvelcli
