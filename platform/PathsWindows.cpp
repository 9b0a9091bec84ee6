// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <windows.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <shellapi.h>

#include "platform/Paths.h"
#include "platform/PathsParts.h"

namespace platform {

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

std::filesystem::path toFsPath(const QString& path) {
  // Windows names are UTF-16: a narrow detour would lose whatever the code page lacks.
  return std::filesystem::path(path.toStdWString());
}

QByteArray toPathBytes(const QString& path) { return path.toUtf8(); }

std::optional<QString> fromPathBytes(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString path = utf8(bytes);
  if (utf8.hasError()) return std::nullopt;
  return path;
}

QStringList programArguments(int argc, char** argv) {
  // Windows hands the program its command line as UTF-16; argv holds a code page's copy.
  Q_UNUSED(argc);
  Q_UNUSED(argv);
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  QStringList arguments;
  for (int i = 1; words && i < count; ++i) {
    arguments.push_back(QString::fromWCharArray(words[i]));
  }
  ::LocalFree(words);
  return arguments;
}

QString absoluteFilePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QString programFolder() { return QCoreApplication::applicationDirPath(); }

std::optional<QString> localFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  return url.toLocalFile();
}

}  // namespace platform
