// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/FixCommand.h"

#include "commands/Messages.h"
#include "core/Fixer.h"

namespace commands {

modSchemes::SchemeRecord fixSchemeCommand(platform::Prompt& prompt,
                                          const modSchemes::SchemeRecord& record) {
  const modSchemes::FixResult fixed = modSchemes::FixScheme(record);
  if (fixed.fixes != 0) {
    prompt.message({kTitle, QString::number(fixed.fixes) + QStringLiteral(" error/s fixed"),
                    platform::Icon::Information, platform::Buttons::Ok, std::nullopt});
  }
  return fixed.record;
}

}  // namespace commands
