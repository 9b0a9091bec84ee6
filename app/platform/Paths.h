#pragma once

#include <QString>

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

}  // namespace platform
