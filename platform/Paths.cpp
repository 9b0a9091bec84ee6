// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Paths.h"

#include <QDir>

#include "platform/PathsParts.h"

namespace platform {

SchemePaths buildPaths(const QString& programFolder) {
  // A folder given with its separator (a drive's root) must not double it.
  QString folder = programFolder;
  while (!folder.isEmpty() && isSeparator(folder.back())) folder.chop(1);
  const auto under = [&folder](const char* tail) {
    return QDir::toNativeSeparators(folder + QLatin1String(tail));
  };
  SchemePaths paths;
  paths.duskwinPath = under("/_src_Duskwin/duskwin.exe");
  paths.mirkoltPath = under("/#Mirkolt.exe");
  paths.gamePath = under("/WA.exe");
  paths.schemesFolder = under("/User/Schemes/");
  return paths;
}

QString fileNamePart(const QString& path) {
  for (qsizetype i = path.size(); i > 0; --i) {
    if (isSeparator(path[i - 1])) return path.mid(i);
  }
  return path;
}

QString readableName(const QString& name) {
  QString readable = name;
  for (qsizetype i = 0; i < readable.size(); ++i) {
    const QChar c = readable[i];
    if (c.isHighSurrogate() && i + 1 < readable.size() && readable[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    if (c.isSurrogate() || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      readable[i] = QChar::ReplacementCharacter;
    }
  }
  return readable;
}

}  // namespace platform
