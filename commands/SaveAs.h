// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <optional>

#include "commands/SchemeDocument.h"
#include "core/SchemeRecord.h"
#include "platform/Prompt.h"

namespace commands {

// "Save as...": asks for a name, writes the record into the scheme folder and
// returns the saved file's path, which the window then makes its current file
// (LoadSchemeFile with nameOnly). Empty when nothing was saved: Cancel, an
// empty name, a missing folder or a failed write (the last two with a
// message). The record's Signature and Version are stamped before writing,
// whether the write succeeds or not. A failed write leaves an existing file
// exactly as it was.
[[nodiscard]] std::optional<QString> SaveSchemeAs(platform::Prompt& prompt,
                                                  const QString& schemesFolder,
                                                  const QString& currentFileName,
                                                  modSchemes::SchemeRecord& record);

// "Save as..." for the scheme in the editor, which takes the saved file's name. The document
// gets the stamped header even when nothing was written, as the file would have.
void saveDocumentAs(platform::Prompt& prompt, const QString& schemesFolder,
                    SchemeDocument& document);

// The name as it will be saved: ".wsc" appended unless the last four
// characters already read ".wsc" in any case.
QString withSchemeExtension(const QString& name);

}  // namespace commands
