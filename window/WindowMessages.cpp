// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WindowMessages.h"

#include <QObject>
#include <algorithm>
#include <utility>
#include <vector>

#include "commands/Messages.h"
#include "platform/Handover.h"

namespace windowtext {

namespace {
// A burst of files handed over at once fills no screen: it keeps no more names than this.
constexpr qsizetype kNamesShown = platform::kHandoverNamesKept;
}  // namespace

platform::Message notASchemeMessage(const QStringList& names, qsizetype more) {
  const qsizetype shown = std::min(names.size(), kNamesShown);
  const qsizetype rest = names.size() - shown + more;
  QStringList lines{shown + rest == 1 ? QStringLiteral("Cannot deal with this one:")
                                      : QStringLiteral("Cannot deal with these:")};
  std::vector<int> nameLines;
  for (const QString& name : names.first(shown)) {
    nameLines.push_back(static_cast<int>(lines.size()));
    lines << name;
  }
  if (rest > 0) lines << QStringLiteral("and %1 more").arg(rest);
  lines << QString() << QStringLiteral(" - not a scheme file")
        << QStringLiteral(" - file size missmatch [<> 297/221 bytes]")
        << QStringLiteral(" - corrupted file header") << QString()
        << QStringLiteral("This editor works OK with a 3.6.31.0 WA version and higher");
  platform::Message message = commands::warning(commands::joinLines(lines));
  message.nameLines = std::move(nameLines);
  return message;
}

platform::Message notASchemeTextMessage(const QString& reason) {
  return commands::warning(commands::joinLines(
      {QObject::tr("Cannot paste this as a scheme:"), reason, QString(),
       QObject::tr("A scheme pastes as its code (Copy scheme), as the JSON of "
                   "zarvel-cli show --json, or as a scheme file copied in a file manager.")}));
}

}  // namespace windowtext
