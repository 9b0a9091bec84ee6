// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/WindowsNames.h"

#include <QCryptographicHash>
#include <QDir>

namespace platform {

namespace {

// Windows paths are case-blind; object names are not, and allow no backslash.
std::wstring pathDigest(const QString& path) {
  const QByteArray key =
      QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath())).toLower().toUtf8();
  const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
  return QString::fromLatin1(digest).toStdWString();
}

}  // namespace

std::wstring lockMutexName(const QString& lockPath) {
  return L"Local\\Zarvel-" + pathDigest(lockPath);
}

std::wstring handoverPipeName(const QString& handoverName) {
  return L"\\\\.\\pipe\\Zarvel-" + pathDigest(handoverName);
}

}  // namespace platform
