// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WindowMessages.h"

#include <QCoreApplication>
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
  QStringList lines{
      shown + rest == 1
          ? QCoreApplication::translate("WindowMessages", "Cannot deal with this one:")
          : QCoreApplication::translate("WindowMessages", "Cannot deal with these:")};
  std::vector<int> nameLines;
  for (const QString& name : names.first(shown)) {
    nameLines.push_back(static_cast<int>(lines.size()));
    lines << name;
  }
  const int others = static_cast<int>(rest);
  if (others > 0) {
    lines << QCoreApplication::translate("WindowMessages", "and %n more", nullptr, others);
  }
  lines << QString() << QCoreApplication::translate("WindowMessages", " - not a scheme file")
        << QCoreApplication::translate("WindowMessages",
                                       " - file size missmatch [<> 297/221 bytes]")
        << QCoreApplication::translate("WindowMessages", " - corrupted file header") << QString()
        << QCoreApplication::translate(
               "WindowMessages", "This editor works OK with a 3.6.31.0 WA version and higher");
  platform::Message message = commands::warning(commands::joinLines(lines));
  message.nameLines = std::move(nameLines);
  return message;
}

platform::Message notASchemeTextMessage(const QString& reason) {
  return commands::warning(commands::joinLines(
      {QCoreApplication::translate("WindowMessages", "Cannot paste this as a scheme:"), reason,
       QString(),
       QCoreApplication::translate("WindowMessages",
                                   "A scheme pastes as its code (Copy scheme), as the JSON of "
                                   "zarvel-cli show --json, or as a scheme file copied in a "
                                   "file manager.")}));
}

}  // namespace windowtext
