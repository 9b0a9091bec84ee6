// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <QStringList>

#include "core/SchemeText.h"
#include "platform/Prompt.h"

namespace windowtext {

// The answer to a paste that holds no scheme, with the reason.
platform::Message notASchemeTextMessage(const modSchemes::SchemeTextResult& refused);

// The one answer to files that are not schemes, whatever the cause, naming them: the
// first ten of `names`, and how many more there were besides `names` (`more`).
platform::Message notASchemeMessage(const QStringList& names, qsizetype more = 0);

}  // namespace windowtext
