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

namespace {

// The reason in the user's language. A fault in JSON stays in English, as it names the
// JSON's own English names.
QString refusalText(const modSchemes::SchemeTextResult& refused) {
  using modSchemes::SchemeTextRefusal;
  const auto detail = [&refused](std::size_t i) {
    return i < refused.details.size() ? QString::fromStdString(refused.details[i]) : QString();
  };
  switch (refused.refusal) {
    case SchemeTextRefusal::kEmpty:
      return QCoreApplication::translate("WindowMessages", "The text is empty.");
    case SchemeTextRefusal::kUnknownForm:
      return QCoreApplication::translate(
          "WindowMessages",
          "It is neither a scheme code (\"WSC1-...\") nor the JSON of show --json.");
    case SchemeTextRefusal::kNotACode:
      return QCoreApplication::translate("WindowMessages",
                                         "It is not a scheme code: those start with \"WSC1-\".");
    case SchemeTextRefusal::kNewerCode:
      return QCoreApplication::translate(
                 "WindowMessages",
                 "It is a scheme code of version %1, which this Zarvel does not read (made by a "
                 "newer one?).")
          .arg(detail(0));
    case SchemeTextRefusal::kForeignCharacter:
      return QCoreApplication::translate(
                 "WindowMessages",
                 "The scheme code holds %1, which no code has (its character %2).")
          .arg(detail(0), detail(1));
    case SchemeTextRefusal::kCutShort:
      return QCoreApplication::translate("WindowMessages",
                                         "The scheme code is cut short: %1 of %2 characters.")
          .arg(detail(0), detail(1));
    case SchemeTextRefusal::kTooLong:
      return QCoreApplication::translate(
                 "WindowMessages",
                 "The scheme code is too long: %1 characters where a code has %2 (two codes run "
                 "together?).")
          .arg(detail(0), detail(1));
    case SchemeTextRefusal::kMistyped:
      return QCoreApplication::translate(
          "WindowMessages", "The scheme code does not check out: a character in it is mistyped.");
    case SchemeTextRefusal::kBrokenJson:
    case SchemeTextRefusal::kNone:
      break;
  }
  return QString::fromStdString(refused.error);
}

}  // namespace

platform::Message notASchemeTextMessage(const modSchemes::SchemeTextResult& refused) {
  return commands::warning(commands::joinLines(
      {QCoreApplication::translate("WindowMessages", "Cannot paste this as a scheme:"),
       refusalText(refused), QString(),
       QCoreApplication::translate("WindowMessages",
                                   "A scheme pastes as its code (Copy scheme), as the JSON of "
                                   "zarvel-cli show --json, or as a scheme file copied in a "
                                   "file manager.")}));
}

}  // namespace windowtext
