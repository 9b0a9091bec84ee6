// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/Messages.h"

namespace commands {

QString joinLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

platform::Message pathNotFoundMessage(const QString& schemesFolder) {
  return warning(joinLines(
      {QCoreApplication::translate("commands", "Can't save: path not found."), QString(),
       schemesFolder, QString(),
       QCoreApplication::translate("commands", "- place zarvel.exe into W:A directory")}));
}

platform::Message warning(const QString& text) {
  return {kTitle, text, platform::Icon::Warning, platform::Buttons::Ok, std::nullopt};
}

platform::Message writeError(const QString& reason) {
  return warning(QCoreApplication::translate("commands", "Error: %1").arg(reason));
}

}  // namespace commands
