#include "commands/FixCommand.h"

#include "core/Fixer.h"
#include "commands/Messages.h"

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
