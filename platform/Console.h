// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#pragma once

namespace platform {

// Readies standard output and error for text whose lines end in "\n" alone, as on Linux. A
// window program on Windows starts without a console: streams that lead nowhere then go to
// the console of the program that started it, if it has one; output to a file or a pipe
// stays where it goes.
void prepareStandardOutput();

}  // namespace platform
