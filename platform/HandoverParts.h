// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// What the hand-over's two system parts (HandoverPosix.cpp, HandoverWindows.cpp) share
// with Handover.cpp. Not for use outside platform/.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace platform::handover {

// What is left of `deadline`, in whole milliseconds, never below 0.
int remainingMs(const QDeadlineTimer& deadline);

// Sends a well-formed message to the copy listening under `name`, in the system's own way.
[[nodiscard]] bool sendMessage(const QString& name, const QByteArray& message,
                               const QDeadlineTimer& deadline);

}  // namespace platform::handover
