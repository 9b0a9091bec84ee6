// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "window/WeaponGrid.h"

namespace {

// Pictures of 30 x 30 pixels.
constexpr int kPicture = 450;

// Looks rows up by slot instead of by position, since the two drift apart at the gap: slot 44 is
// the 44th row, but slot 46 is the 45th.
std::map<int, weapongrid::Row> rowsBySlot() {
  std::map<int, weapongrid::Row> rows;
  for (const auto& row : weapongrid::layout(kPicture, kPicture)) rows[row.slot] = row;
  return rows;
}

// Where a row's picture must lie. Slot 13 is 12 pitches down, 420 + 12 * 465 = 6000; slot 46
// follows 44 directly, at 420 + 5 * 465 = 2745.
struct PlaceCase {
  int slot;
  int left;
  int top;
};

class WeaponGridPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WeaponGridPlace, RowSitsInItsColumnAtItsPitch) {
  const auto rows = rowsBySlot();
  const weapongrid::Row& row = rows.at(GetParam().slot);
  EXPECT_EQ(row.picture, (weapongrid::Rect{GetParam().left, GetParam().top, 1855, kPicture}));
  // Offsets from the picture's left edge. The steps of 352, 352 and 354 are less than the box
  // width of 367, so neighbouring boxes overlap by 15 or 13.
  const int boxLefts[] = {430, 782, 1134, 1488};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(row.boxes[k],
              (weapongrid::Rect{GetParam().left + boxLefts[k], GetParam().top + 110, 367, 285}))
        << "box " << k + 1;
  }
}

// Row pitch 465 (450 + 15) from the first top 420.
INSTANTIATE_TEST_SUITE_P(Slots, WeaponGridPlace,
                         ::testing::Values(PlaceCase{1, 120, 420}, PlaceCase{2, 120, 885},
                                           PlaceCase{13, 120, 6000}, PlaceCase{14, 2100, 420},
                                           PlaceCase{26, 2100, 6000}, PlaceCase{27, 4110, 420},
                                           PlaceCase{39, 4110, 6000}, PlaceCase{40, 6120, 420},
                                           PlaceCase{44, 6120, 2280}, PlaceCase{46, 6120, 2745},
                                           PlaceCase{53, 6120, 6000}, PlaceCase{54, 8100, 420},
                                           PlaceCase{64, 8100, 5070}),
                         [](const auto& info) { return "Slot" + std::to_string(info.param.slot); });

// Slots 1 to 64 without 45 make 63 rows: four columns of 13 and a last one of 11. The fourth spans
// slots 40 to 53 and still has 13, because of the gap.
TEST(WeaponGrid, FiveColumnsWithoutSlot45) {
  const auto rows = weapongrid::layout(kPicture, kPicture);
  ASSERT_EQ(rows.size(), 63u);
  EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& r) { return r.slot == 45; }));

  std::map<int, int> perColumn;
  for (const auto& row : rows) ++perColumn[row.picture.left];
  EXPECT_EQ(perColumn,
            (std::map<int, int>{{120, 13}, {2100, 13}, {4110, 13}, {6120, 13}, {8100, 11}}));

  // A row's area ends before the next column starts.
  for (const auto& row : rows) {
    // For the first column this is 120 + 1855 = 1975, short of the next column at 2100.
    const int right = row.picture.left + row.picture.width;
    for (int left : weapongrid::kColumnLefts) {
      if (left > row.picture.left) {
        EXPECT_LT(right, left) << "slot " << row.slot;
      }
    }
  }
}

// A height of 600 makes the pitch 615 and puts the second row at 1035, while the row width stays
// 1855.
TEST(WeaponGrid, PitchFollowsThePictureHeight) {
  const auto rows = weapongrid::layout(600, 600);
  EXPECT_EQ(rows[1].picture.top, 420 + 600 + 15);
  EXPECT_EQ(rows[1].picture.width, 1855);
}

// Subtracting one from 46 would give 45, which has no row. The column head is the same for 46 and
// 53, while 54 starts a column and is its own head.
TEST(WeaponGrid, RowAboveSkipsTheEmptySlot) {
  EXPECT_EQ(weapongrid::rowAbove(46), 44);
  EXPECT_EQ(weapongrid::rowAbove(47), 46);
  EXPECT_EQ(weapongrid::columnHead(46), 40);
  EXPECT_EQ(weapongrid::columnHead(53), 40);
  EXPECT_EQ(weapongrid::columnHead(54), 54);
}

}  // namespace
