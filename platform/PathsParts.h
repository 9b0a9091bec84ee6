// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QChar>

namespace platform {

// What separates the folders of a path on this system.
bool isSeparator(QChar c);

}  // namespace platform
