#pragma once

#include <QString>
#include <filesystem>

namespace commands {

// The file system's own form of a path held as text.
inline std::filesystem::path toFsPath(const QString& path) {
  return std::filesystem::path(path.toStdU16String());
}

}  // namespace commands
