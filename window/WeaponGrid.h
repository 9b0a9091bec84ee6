// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <array>
#include <vector>

#include "core/SchemeRecord.h"

namespace weapongrid {

// A place in twips, relative to the weapons page.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// One row of the grid: the picture, widened under its four value boxes
// (Amount, Power, Delay, BoxChance).
struct Row {
  int slot = 0;
  Rect picture;
  std::array<Rect, 4> boxes;
};

// Five columns, each headed by the slot at its top.
inline constexpr std::array<int, 5> kColumnHeads{1, 14, 27, 40, 54};
inline constexpr std::array<int, 5> kColumnLefts{120, 2100, 4110, 6120, 8100};
inline constexpr int kFirstTop = 420;

// Every slot that holds a weapon (1 to 64 without 45), in ascending order.
template <typename Fn>
void forEachWeaponSlot(Fn fn) {
  for (int s = modSchemes::kFirstSlot; s <= modSchemes::kLastSlot; ++s) {
    if (modSchemes::isWeaponSlot(s)) fn(s);
  }
}

// The slot heading the column that holds slot s (a weapon slot).
int columnHead(int slot);
// The slot in the row above, and below; slot 46 sits under 44, since 45 has no row.
int rowAbove(int slot);
int rowBelow(int slot);

// Every weapon slot in ascending order, laid out for pictures of the given
// natural size in twips.
std::vector<Row> layout(int pictureWidth, int pictureHeight);

}  // namespace weapongrid
