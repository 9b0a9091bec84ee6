// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/FixCommand.h"

#include "commands/Messages.h"

namespace commands {

void fixScheme(platform::Prompt& prompt, SchemeDocument& document) {
  document.fix([&prompt](int fixes) {
    if (fixes == 0) return;
    prompt.message({kTitle,
                    QCoreApplication::translate("commands", "%n error/s fixed", nullptr, fixes),
                    platform::Icon::Information, platform::Buttons::Ok, std::nullopt});
  });
}

}  // namespace commands
