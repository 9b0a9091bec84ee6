// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/SaveAs.h"

#include "commands/Messages.h"
#include "core/Fingerprint.h"
#include "core/SchemeFile.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace commands {

namespace {

QString proposedName(const QString& currentFileName, const modSchemes::SchemeRecord& record) {
  if (!currentFileName.isEmpty()) return currentFileName;
  const QString padded =
      QStringLiteral("0000000") + QString::fromStdString(modSchemes::SchemeFingerprint(record));
  return padded.right(8);
}

// The name as a person reads it: a name taken over from a dropped file may hold bytes
// that are not text.
platform::Message overwriteQuestion(const QString& name) {
  return {kTitle,
          joinLines({QString(),
                     QCoreApplication::translate("commands", "File already exists:  %1")
                         .arg(platform::readableName(name)),
                     QString(), QCoreApplication::translate("commands", " - Overwrite?")}),
          platform::Icon::Information, platform::Buttons::YesNo, std::nullopt};
}

}  // namespace

QString withSchemeExtension(const QString& name) {
  const QString extension = QStringLiteral(".wsc");
  return name.right(4).toLower() == extension ? name : name + extension;
}

std::optional<QString> SaveSchemeAs(platform::Prompt& prompt, const QString& schemesFolder,
                                    const QString& currentFileName,
                                    modSchemes::SchemeRecord& record) {
  const QString defaultText = proposedName(currentFileName, record);
  for (;;) {
    if (!platform::PathFileExists(schemesFolder)) {
      prompt.message(pathNotFoundMessage(schemesFolder));
      return std::nullopt;
    }
    const std::optional<QString> answer = prompt.input(
        kTitle, QCoreApplication::translate("commands", "Enter name (w/o extension):\r\n"),
        defaultText);
    if (!answer || answer->isEmpty()) return std::nullopt;

    const QString name = withSchemeExtension(*answer);
    const QString path = schemesFolder + name;
    // Before the existence test: on Windows "con.wsc" exists as a device, and no answer
    // to an overwrite question could save under that name.
    if (const auto refused = modSchemes::nameRefusal(platform::toFsPath(path))) {
      modSchemes::stampHeader(record);
      prompt.message(writeError(QString::fromStdString(*refused)));
      return std::nullopt;
    }
    if (platform::PathFileExists(path) &&
        prompt.message(overwriteQuestion(name)) != platform::Answer::Yes)
      continue;

    modSchemes::stampHeader(record);
    const modSchemes::WriteResult written = modSchemes::writeSchemeFile(
        platform::toFsPath(path), record, modSchemes::Durability::Flushed);
    if (!written) {
      prompt.message(writeError(QString::fromStdString(written.error)));
      return std::nullopt;
    }
    return path;
  }
}

void saveDocumentAs(platform::Prompt& prompt, const QString& schemesFolder,
                    SchemeDocument& document) {
  modSchemes::SchemeRecord record = document.record();
  const std::optional<QString> path =
      SaveSchemeAs(prompt, schemesFolder, document.fileName(), record);
  if (record != document.record()) document.stampHeader();
  if (path) document.rename(platform::fileNamePart(*path));
}

}  // namespace commands
