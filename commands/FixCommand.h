#pragma once

#include "platform/Prompt.h"
#include "core/SchemeRecord.h"

namespace commands {

// The "Fix scheme" command: the fixed copy of the record, after telling the
// user how many values were brought back, if any.
modSchemes::SchemeRecord fixSchemeCommand(platform::Prompt& prompt,
                                          const modSchemes::SchemeRecord& record);

}  // namespace commands
