#include "platform/Paths.h"

#include <QDir>
#include <QFile>

namespace platform {

namespace {

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

}  // namespace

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

std::filesystem::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
  // Windows names are UTF-16: a narrow detour would lose whatever the code page lacks.
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace platform
