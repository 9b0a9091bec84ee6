// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WindowMessages.h"

#include "commands/Messages.h"

namespace windowtext {

namespace {
// A burst of files handed over at once fills no screen.
constexpr qsizetype kNamesShown = 10;
}  // namespace

platform::Message notASchemeMessage(const QStringList& names) {
  QStringList lines{names.size() == 1 ? QStringLiteral("Cannot deal with this one:")
                                      : QStringLiteral("Cannot deal with these:")};
  for (const QString& name : names.first(std::min(names.size(), kNamesShown))) lines << name;
  if (names.size() > kNamesShown) {
    lines << QStringLiteral("and %1 more").arg(names.size() - kNamesShown);
  }
  lines << QString() << QStringLiteral(" - not a scheme file")
        << QStringLiteral(" - file size missmatch [<> 297/221 bytes]")
        << QStringLiteral(" - corrupted file header") << QString()
        << QStringLiteral("This editor works OK with a 3.6.31.0 WA version and higher");
  return commands::warning(commands::joinLines(lines));
}

}  // namespace windowtext
