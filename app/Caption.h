// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/ZarvelVersion.h"

namespace app {

// XORs every byte with (length AND 30) + 1; the key depends only on the
// length, so the same call scrambles and unscrambles.
std::string Unscramble(std::string_view text);

// The display title and the credit, kept scrambled in the program.
QString titleText();
QString creditText();

// "<title> v<major>.<minor>.<revision> by <credit>"
QString composeCaption(const QString& title, const ProgramVersion& version, const QString& credit);

// The caption of the main window.
QString windowCaption();

}  // namespace app
