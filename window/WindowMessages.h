#pragma once

#include <QString>

#include "platform/Prompt.h"

namespace windowtext {

// The one answer to a dropped file that is not a scheme, whatever the cause.
platform::Message notASchemeMessage();

}  // namespace windowtext
