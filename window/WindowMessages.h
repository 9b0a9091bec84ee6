// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <QStringList>

#include "platform/Prompt.h"

namespace windowtext {

// The one answer to files that are not schemes, whatever the cause, naming them.
platform::Message notASchemeMessage(const QStringList& names);

}  // namespace windowtext
