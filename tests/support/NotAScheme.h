// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace testsupport {

// The answer to files that are no scheme, which names them.
inline QString notASchemeText(const QStringList& paths) {
  QStringList names;
  for (const QString& path : paths) names << QDir::toNativeSeparators(path);
  return QStringLiteral(
             "%1\r\n%2\r\n\r\n - not a scheme file\r\n - file size missmatch [<> "
             "297/221 bytes]\r\n - corrupted file header\r\n\r\nThis editor works OK "
             "with a 3.6.31.0 WA version and higher")
      .arg(paths.size() == 1 ? QStringLiteral("Cannot deal with this one:")
                             : QStringLiteral("Cannot deal with these:"),
           names.join(QStringLiteral("\r\n")));
}

}  // namespace testsupport
