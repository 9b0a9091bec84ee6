// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WeaponGrid.h"

#include <map>

namespace weapongrid {

namespace {

constexpr int kRowGap = 15;
constexpr std::array<int, 4> kBoxOffsets{430, 782, 1134, 1488};
constexpr int kBoxTopOffset = 110;
constexpr int kBoxHeight = 285;
// Each box reaches one pixel under its right neighbour.
constexpr int kBoxWidth = kBoxOffsets[1] + kRowGap - kBoxOffsets[0];

}  // namespace

int columnHead(int slot) {
  int head = kColumnHeads.front();
  for (int h : kColumnHeads) {
    if (slot >= h) head = h;
  }
  return head;
}

int rowAbove(int slot) { return slot == modSchemes::kNoWeaponSlot + 1 ? slot - 2 : slot - 1; }

int rowBelow(int slot) { return slot == modSchemes::kNoWeaponSlot - 1 ? slot + 2 : slot + 1; }

std::vector<Row> layout(int pictureWidth, int pictureHeight) {
  std::map<int, Rect> pictures;
  std::vector<Row> rows;
  forEachWeaponSlot([&](int s) {
    const int head = columnHead(s);
    Rect picture{0, kFirstTop, pictureWidth, pictureHeight};
    if (s == head) {
      for (std::size_t c = 0; c < kColumnHeads.size(); ++c) {
        if (kColumnHeads[c] == s) picture.left = kColumnLefts[c];
      }
    } else {
      picture.top = pictures.at(rowAbove(s)).top + pictures.at(head).height + kRowGap;
      picture.left = pictures.at(head).left;
    }
    pictures[s] = picture;

    Row row;
    row.slot = s;
    for (std::size_t k = 0; k < row.boxes.size(); ++k) {
      row.boxes[k] = {picture.left + kBoxOffsets[k], picture.top + kBoxTopOffset, kBoxWidth,
                      kBoxHeight};
    }
    row.picture = picture;
    row.picture.width = row.boxes.back().left + row.boxes.back().width - picture.left;
    rows.push_back(row);
  });
  return rows;
}

}  // namespace weapongrid
