// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <string>

namespace platform {

// Names of the Windows objects that stand for a path: the same object whatever case or
// separators the path is written in.
std::wstring lockMutexName(const QString& lockPath);
std::wstring handoverPipeName(const QString& handoverName);

}  // namespace platform
