// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/Launchers.h"

#include "commands/Messages.h"

namespace commands {

namespace {

// What could not be opened, why, and the path it has.
platform::Message cannotMessage(const QString& what, const platform::OpenResult& result,
                                const QString& shownPath) {
  return warning(joinLines({what + QStringLiteral(": ") + result.failure, QString(), shownPath}));
}

}  // namespace

void launch(platform::Shell& shell, platform::Prompt& prompt, const QString& path) {
  if (!platform::PathFileExists(path)) return;
  const platform::OpenResult result = shell.open(path, QString());
  if (result) return;
  const QString shown = platform::readableName(path);
  prompt.message(cannotMessage(
      QCoreApplication::translate("commands", "Cannot start %1").arg(platform::fileNamePart(shown)),
      result, shown));
}

void openSchemesFolder(platform::Shell& shell, platform::Prompt& prompt,
                       const QString& schemesFolder,
                       const std::function<void(bool)>& setLabelEnabled) {
  setLabelEnabled(false);
  if (platform::PathFileExists(schemesFolder)) {
    const platform::OpenResult result = shell.open(schemesFolder, schemesFolder);
    if (!result) {
      prompt.message(
          cannotMessage(QCoreApplication::translate("commands", "Cannot open the scheme folder"),
                        result, platform::readableName(schemesFolder)));
    }
  }
  setLabelEnabled(true);
}

platform::Message aboutMessage() {
  const QString indent = QStringLiteral("   ");
  return {QCoreApplication::translate("commands", "#About"),
          joinLines({QCoreApplication::translate("commands", "#Author:"),
                     indent + QCoreApplication::translate("commands", "The Zarvel developers"),
                     QString(), QCoreApplication::translate("commands", "#My nicks on Wormnet:"),
                     indent + QStringLiteral("zarvel"),
                     indent + QStringLiteral("zarvel_dev [Team Zarvel]"), QString(),
                     QCoreApplication::translate("commands", "#My web-site:"),
                     indent + QStringLiteral("https://zarvel.example"), QString(), QString(),
                     QStringLiteral("GL  HF  GG  SEE YOU ;)")}),
          platform::Icon::Information, platform::Buttons::AbortRetryIgnore,
          platform::Answer::Retry};
}

void showAbout(platform::Prompt& prompt) { prompt.message(aboutMessage()); }

}  // namespace commands
