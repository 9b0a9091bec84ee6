// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <array>
#include <cstdint>

#include "generator/GenerationSteps.h"
#include "generator/Primitives.h"

namespace modSchemes {

namespace {

// One roll of a slot rule: RandomUpTo(a); if Chance(p): RandomUpTo(a), else 0;
// or Pick(Chance(p), RandomUpTo(a), RandomUpTo(b)).
struct Roll {
  // UpTo takes one draw, IfChance one or two, PickOf three.
  enum class Kind : std::uint8_t { UpTo, IfChance, PickOf };
  Kind kind;
  float p;
  std::int32_t a;
  // Read for PickOf alone; the other kinds leave it 0.
  std::int32_t b;
};

constexpr Roll UpTo(std::int32_t n) { return {Roll::Kind::UpTo, 0.0f, n, 0}; }
constexpr Roll IfChance(float p, std::int32_t n) { return {Roll::Kind::IfChance, p, n, 0}; }
constexpr Roll PickOf(float p, std::int32_t a, std::int32_t b) {
  return {Roll::Kind::PickOf, p, a, b};
}

// Turns a table entry into a value from 0 up to and including its limit. The number of draws
// depends on the kind, so changing a row's kind shifts everything rolled after it.
std::int32_t Apply(const Roll& roll, RandomSource& source) {
  switch (roll.kind) {
    case Roll::Kind::UpTo:
      return RandomUpTo(source, roll.a);
    case Roll::Kind::IfChance:
      // The second draw happens only when the chance succeeds, unlike PickOf, which draws both
      // candidates regardless.
      return Chance(source, roll.p) ? RandomUpTo(source, roll.a) : 0;
    case Roll::Kind::PickOf: {
      const bool chosen = Chance(source, roll.p);
      const std::int32_t a = RandomUpTo(source, roll.a);
      const std::int32_t b = RandomUpTo(source, roll.b);
      return Pick(chosen, a, b);
    }
  }
  return 0;
}

// One weapon slot's limits. RollRow reads all but toolMax, which SetModeAmounts uses.
struct SlotRule {
  std::uint8_t slot;
  std::uint8_t group;    // 1..4: stock share and power chance
  Roll amount;           // Default, once stocked
  std::uint8_t toolMax;  // NoWeapons amount limit; 0 for a slot that mode leaves empty
  Roll delay;            // Default and NoWeapons
  // Highest BoxChance, inclusive; 0 is possible as well.
  std::uint8_t boxMax;
};

// A successful chance can still roll 0, so the delay is 0 in 0.7 + 0.3 / 7, about 74% of rolls.
constexpr Roll kShortDelay = IfChance(0.3f, 6);
constexpr Roll kUtilityDelay = IfChance(0.4f, 6);

// Row order is draw order in RollWeapons, and RowOf computes positions from slot numbers, so rows
// must stay sorted. There is no row for 45, hence 63 rows for slots 1 to 64.
constexpr std::array<SlotRule, 63> kSlotRules{{
    {1, 1, UpTo(10), 0, kShortDelay, 5},
    {2, 1, IfChance(0.8f, 2), 0, UpTo(6), 4},
    {3, 1, UpTo(10), 0, kShortDelay, 5},
    {4, 1, UpTo(10), 0, kShortDelay, 5},
    {5, 1, UpTo(10), 0, kShortDelay, 5},
    {6, 1, UpTo(10), 0, kShortDelay, 5},
    {7, 1, UpTo(10), 0, kShortDelay, 5},
    {8, 1, IfChance(0.3f, 1), 0, UpTo(9), 3},
    {9, 1, UpTo(10), 0, kShortDelay, 5},
    {10, 1, UpTo(10), 0, kShortDelay, 5},
    {11, 1, UpTo(10), 0, kShortDelay, 5},
    {12, 1, UpTo(2), 0, UpTo(6), 4},
    {13, 1, UpTo(10), 0, kShortDelay, 5},
    {14, 1, IfChance(0.7f, 2), 0, UpTo(9), 4},
    {15, 1, IfChance(0.7f, 2), 0, UpTo(9), 4},
    {16, 1, UpTo(10), 0, kShortDelay, 5},
    {17, 1, UpTo(10), 0, kShortDelay, 5},
    {18, 1, UpTo(10), 0, kShortDelay, 5},
    {19, 1, UpTo(10), 0, kShortDelay, 5},
    {20, 1, UpTo(10), 0, kShortDelay, 5},
    {21, 1, UpTo(10), 0, kShortDelay, 5},
    {22, 1, UpTo(10), 5, kShortDelay, 5},
    {23, 1, UpTo(10), 5, kShortDelay, 5},
    {24, 1, UpTo(10), 5, kShortDelay, 5},
    {25, 1, PickOf(0.66f, 3, 5), 5, kShortDelay, 5},
    {26, 1, UpTo(10), 5, kShortDelay, 5},
    {27, 1, UpTo(10), 5, kShortDelay, 5},
    {28, 1, UpTo(10), 3, kShortDelay, 5},
    {29, 1, UpTo(2), 0, UpTo(9), 4},
    {30, 1, IfChance(0.7f, 2), 0, UpTo(9), 3},
    {31, 1, UpTo(10), 0, kShortDelay, 5},
    {32, 2, UpTo(2), 0, UpTo(9), 3},
    {33, 2, UpTo(1), 0, UpTo(9), 2},
    {34, 2, UpTo(1), 0, UpTo(9), 3},
    {35, 2, UpTo(1), 0, UpTo(9), 3},
    {36, 2, UpTo(1), 0, UpTo(9), 3},
    {37, 2, UpTo(1), 0, UpTo(9), 3},
    {38, 2, UpTo(1), 0, UpTo(9), 2},
    {39, 2, UpTo(2), 0, UpTo(9), 3},
    {40, 3, UpTo(1), 1, kUtilityDelay, 3},
    {41, 3, UpTo(3), 2, kUtilityDelay, 4},
    {42, 3, UpTo(3), 0, kUtilityDelay, 4},
    {43, 3, UpTo(3), 3, kUtilityDelay, 4},
    {44, 3, UpTo(1), 0, kUtilityDelay, 3},
    {46, 3, UpTo(1), 0, kUtilityDelay, 3},
    {47, 4, IfChance(0.8f, 1), 0, UpTo(9), 2},
    {48, 4, UpTo(1), 0, UpTo(9), 3},
    {49, 4, UpTo(2), 1, UpTo(9), 3},
    {50, 4, UpTo(1), 0, UpTo(9), 3},
    {51, 4, UpTo(1), 0, UpTo(9), 3},
    {52, 4, UpTo(1), 0, UpTo(9), 3},
    {53, 4, UpTo(1), 0, UpTo(9), 3},
    {54, 4, UpTo(1), 0, UpTo(9), 3},
    {55, 4, IfChance(0.8f, 1), 0, UpTo(9), 2},
    {56, 4, UpTo(2), 2, UpTo(9), 3},
    {57, 4, UpTo(1), 0, UpTo(9), 3},
    {58, 4, UpTo(1), 0, UpTo(9), 3},
    {59, 4, UpTo(1), 0, UpTo(9), 3},
    {60, 4, IfChance(0.6f, 1), 0, UpTo(9), 1},
    {61, 4, UpTo(3), 0, UpTo(9), 3},
    {62, 4, IfChance(0.6f, 1), 0, UpTo(9), 1},
    {63, 4, UpTo(1), 0, UpTo(9), 3},
    {64, 4, IfChance(0.7f, 1), 0, UpTo(9), 2},
}};

// Rows are visited in slot order and found by slot number.
constexpr std::size_t RowOf(int slot) {
  // Slots past the gap sit one row earlier: 44 is row 43 and 46 is row 44. The gap's own number
  // must not be passed, as it would land on a neighbour's row.
  return static_cast<std::size_t>(slot < kNoWeaponSlot ? slot - 1 : slot - 2);
}

// Runs at compile time, so a misplaced row stops the build instead of giving a slot another slot's
// limits.
constexpr bool RowsCoverEveryWeaponSlotInOrder() {
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    if (isWeaponSlot(slot) && kSlotRules[RowOf(slot)].slot != slot) return false;
  }
  return true;
}
static_assert(RowsCoverEveryWeaponSlotInOrder());

// NoWeapons stocks these in this order, which is not slot order.
constexpr std::array<std::uint8_t, 12> kToolSlots{22, 23, 24, 25, 26, 27, 28, 40, 41, 43, 56, 49};

// Checks both directions: each listed slot needs a nonzero toolMax, and the number of rows with
// one must equal the list's length. Giving another row a toolMax therefore means extending
// kToolSlots as well.
constexpr bool ToolSlotsHaveMaxima() {
  int tools = 0;
  for (const SlotRule& rule : kSlotRules) tools += rule.toolMax > 0 ? 1 : 0;
  for (std::uint8_t slot : kToolSlots) {
    if (kSlotRules[RowOf(slot)].toolMax == 0) return false;
  }
  return tools == static_cast<int>(kToolSlots.size());
}
static_assert(ToolSlotsHaveMaxima());

// Indexed by group - 1, like the stock shares.
constexpr std::array<float, 4> kPowerChance{0.04f, 0.1715f, 0.2f, 0.071f};
constexpr int kSuperGroup = 4;
constexpr int kJetPack = 40;

// Keeps the low byte only. The highest power, 250 + 5 = 255, just fits, so raising either number
// would wrap.
void Put(SchemeRecord& record, int slot, WeaponField field, std::int32_t value) {
  record.weapon(slot, field) = static_cast<std::uint8_t>(value);
}

// The share stays a double: a single 0.2f lies above the share 0.20.
bool Stocked(RandomSource& source, double share) {
  const double u = source.RandomUnit();
  // The limit is inclusive, so even a share of 0 passes when u is exactly 0.
  return u <= share;
}

// Draws in a fixed order: stock, amount, power chance, power, delay, box chance. The mode decides
// which of these are skipped.
void RollRow(SchemeRecord& record, RandomSource& source, const SlotRule& rule, GenerationMode mode,
             bool overkill, const StockShares& shares) {
  const std::size_t group = rule.group - 1u;
  const bool superweapons = record[Field::Superweapons] != 0;
  // Stocked comes last because it draws: other modes, and group 4 with superweapons off, skip it
  // without using a number. A slot that is not stocked gets no write, so its Amount stays as it
  // was in the record.
  if (mode == GenerationMode::Default && (rule.group != kSuperGroup || superweapons) &&
      Stocked(source, shares[group])) {
    Put(record, rule.slot, WeaponField::Amount, Apply(rule.amount, source));
  }

  // The chance is drawn even without overkill, which keeps the draw count fixed.
  const bool strong = Chance(source, kPowerChance[group]) && overkill;
  // One draw either way. Strong power is 5..19, or 5..255 for slot 40; ordinary power is 0..4, so
  // the two never overlap.
  const std::int32_t power =
      strong ? RandomUpTo(source, rule.slot == kJetPack ? 250 : 14) + 5 : RandomUpTo(source, 4);
  Put(record, rule.slot, WeaponField::Power, power);

  // WalkForWeapons neither draws nor writes a delay, leaving the record's own value.
  if (mode != GenerationMode::WalkForWeapons) {
    Put(record, rule.slot, WeaponField::Delay, Apply(rule.delay, source));
  }
  Put(record, rule.slot, WeaponField::BoxChance, RandomUpTo(source, rule.boxMax));
}

}  // namespace

// Sets amounts for the two modes in which RollRow leaves them alone. In Default it does nothing,
// since RollRow rolls them there.
void SetModeAmounts(SchemeRecord& record, RandomSource& source, GenerationMode mode,
                    const StockShares& shares) {
  switch (mode) {
    case GenerationMode::NoWeapons:
      for (std::uint8_t slot : kToolSlots) {
        // The first group's share applies to every tool, including those whose rows belong to
        // groups 3 and 4.
        const bool stocked = Stocked(source, shares[0]);
        // Drawn even when not stocked, so each tool takes two draws. A stocked tool can still get
        // 0: with a toolMax of 5, one time in six.
        const std::int32_t amount = RandomUpTo(source, kSlotRules[RowOf(slot)].toolMax);
        Put(record, slot, WeaponField::Amount, Pick(stocked, amount, 0));
      }
      break;
    case GenerationMode::WalkForWeapons:
      // Covers every row, group 4 included, and takes no draws.
      for (const SlotRule& rule : kSlotRules) Put(record, rule.slot, WeaponField::Amount, 10);
      break;
    case GenerationMode::Default:
      break;
  }
}

// Superweapons must already be set in the record, because RollRow consults it for group 4 in
// Default.
void RollWeapons(SchemeRecord& record, RandomSource& source, GenerationMode mode, bool overkill,
                 const StockShares& shares) {
  for (const SlotRule& rule : kSlotRules) RollRow(record, source, rule, mode, overkill, shares);
}

}  // namespace modSchemes
