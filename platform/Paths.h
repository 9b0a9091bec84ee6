#pragma once

#include <QString>
#include <filesystem>

namespace platform {

// Every path the program uses, built once at start from its own folder.
struct SchemePaths {
  QString schemesFolder;  // ends with the separator
  QString gamePath;
  QString mirkoltPath;
  QString duskwinPath;
};

// The texts "\User\Schemes\", "\WA.exe", "\#Mirkolt.exe" and
// "\_src_Duskwin\duskwin.exe" appended in the platform's own form.
SchemePaths buildPaths(const QString& programFolder);

// The name part of a path: everything after the last separator.
QString fileNamePart(const QString& path);

// A path held as text in the file system's own encoding of names.
std::filesystem::path toFsPath(const QString& path);

}  // namespace platform
