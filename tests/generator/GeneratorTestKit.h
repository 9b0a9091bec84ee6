// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/GenerateRandomScheme.h"
#include "support/ScriptedSource.h"

namespace gentest {

// The largest single below 1: every RandomUpTo(n) yields n, every Chance below 1 fails.
inline constexpr float kTop = 0x1.fffffep-1f;

inline float JustAbove(float p) { return std::nextafter(p, 2.0f); }

// A script of `length` draws all equal to `background`; callers overwrite single draws.
inline std::vector<float> Script(float background, std::size_t length = 600) {
  return std::vector<float>(length, background);
}

struct Flags {
  modSchemes::GenerationMode mode;
  bool overkill;
};

inline modSchemes::SchemeRecord Generate(std::vector<float> draws, Flags flags) {
  testsupport::ScriptedSource source(std::move(draws));
  return modSchemes::GenerateRandomScheme(source, flags.mode, flags.overkill);
}

// Per-slot texts: one character per slot 1..64, spaces ignored; a hex digit ('A' is 10),
// or '.' for slot 45, which counts as 0.
inline std::vector<int> PerSlot(std::string_view text) {
  std::vector<int> values;
  for (char ch : text) {
    if (ch == ' ') continue;
    values.push_back(ch == '.' ? 0 : std::stoi(std::string(1, ch), nullptr, 16));
  }
  return values;
}

inline std::string Uniform(char value) {
  std::string text(64, value);
  text[44] = '.';
  return text;
}

// Largest BoxChance of each slot, and the largest NoWeapons amount (0: never stocked).
inline constexpr std::string_view kBoxLimits =
    "5455555355 5454455555 5555555543 5323333233 4443.32333 3333233331 3132";
inline constexpr std::string_view kToolLimits =
    "0000000000 0000000000 0555555300 0000000001 2030.00010 0000020000 0000";

}  // namespace gentest
