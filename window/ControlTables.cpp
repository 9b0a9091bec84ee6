// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/ControlTables.h"

#include <QtGlobal>

namespace controls {

using modSchemes::Field;
using modSchemes::WeaponField;

const std::array<FrameInfo, 6> kFrames{{
    {QT_TRANSLATE_NOOP("controls", "Common settings"), kNoFrame, 120, 360, 9825, 2025, nullptr},
    {"", 0, 6360, 0, 3465, 2025, QT_TRANSLATE_NOOP("controls", "Common settings")},
    {QT_TRANSLATE_NOOP("controls", "Crates"), kNoFrame, 120, 2580, 2835, 1695, nullptr},
    {QT_TRANSLATE_NOOP("controls", "Cheats"), kNoFrame, 3090, 2580, 6855, 1695, nullptr},
    {QT_TRANSLATE_NOOP("controls", "Landscape objects (click label to change)"), kNoFrame, 120,
     4440, 4005, 1425, nullptr},
    {QT_TRANSLATE_NOOP("controls", "Time options"), kNoFrame, 4260, 4440, 5685, 1425, nullptr},
}};

const std::array<OptionRow, 17> kOptionRows{{
    {QT_TRANSLATE_NOOP("controls", "HP amount:"), QT_TRANSLATE_NOOP("controls", "0...255"),
     Field::HpAmount, 2, 180, 1320, 2130},
    {QT_TRANSLATE_NOOP("controls", "Turn switch time:"),
     QT_TRANSLATE_NOOP("controls", "0...15 sec"), Field::TurnSwitchTime, 5, 210, 1020, 2070},
    {QT_TRANSLATE_NOOP("controls", "Fallback time:"), QT_TRANSLATE_NOOP("controls", "0...10 sec"),
     Field::FallbackTime, 5, 210, 300, 2070},
    {QT_TRANSLATE_NOOP("controls", "Rope fallback time:"),
     QT_TRANSLATE_NOOP("controls", "0...10 sec"), Field::RopeFallbackTime, 5, 210, 660, 2070},
    {QT_TRANSLATE_NOOP("controls", "Turn order:"),
     QT_TRANSLATE_NOOP("controls", "0 - default, 1 - manual, 2 - random worm takes turn"),
     Field::TurnOrder, 1, 450, 990, 2580},
    {QT_TRANSLATE_NOOP("controls", "Sudden Death type:"),
     QT_TRANSLATE_NOOP("controls",
                       "0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up"),
     Field::SuddenDeathType, 1, 450, 1320, 2580},
    {QT_TRANSLATE_NOOP("controls", "Water up speed:"), QT_TRANSLATE_NOOP("controls", "0...3"),
     Field::WaterUpSpeed, 1, 450, 1650, 2580},
    {QT_TRANSLATE_NOOP("controls", "Weapon chance:"),
     QT_TRANSLATE_NOOP("controls", "0...100, step 10"), Field::WeaponChance, 2, 180, 330, 2130},
    {QT_TRANSLATE_NOOP("controls", "Utility chance:"),
     QT_TRANSLATE_NOOP("controls", "0...100, step 10"), Field::UtilityChance, 2, 180, 630, 2130},
    {QT_TRANSLATE_NOOP("controls", "Health chance:"),
     QT_TRANSLATE_NOOP("controls", "0...100, step 10"), Field::HealthChance, 2, 180, 930, 2130},
    {QT_TRANSLATE_NOOP("controls", "Landmine timer:"),
     QT_TRANSLATE_NOOP("controls", "0...3 sec, 4 - random"), Field::LandmineTimer, 4, 1950, 990,
     3270},
    {QT_TRANSLATE_NOOP("controls", "Worms health:"), QT_TRANSLATE_NOOP("controls", "1...255"),
     Field::WormsHealth, 0, 3810, 1320, 5460},
    {QT_TRANSLATE_NOOP("controls", "Turn time:"),
     QT_TRANSLATE_NOOP("controls", "0...127 sec, 255 - infinite"), Field::TurnTime, 5, 3030, 840,
     4440},
    {QT_TRANSLATE_NOOP("controls", "Round time:"), QT_TRANSLATE_NOOP("controls", "0...120 min"),
     Field::RoundTime, 5, 3030, 390, 4440},
    {QT_TRANSLATE_NOOP("controls", "Rounds to victory:"),
     QT_TRANSLATE_NOOP("controls", "1...9, 0 - disabled"), Field::RoundsToVictory, 1, 450, 660,
     2580},
    {QT_TRANSLATE_NOOP("controls", "Ammo strategy:"),
     QT_TRANSLATE_NOOP("controls", "0 - new ammo, 1 - new & keep previous, 2 - no new ammo"),
     Field::AmmoStrategy, 1, 450, 330, 2580},
    {QT_TRANSLATE_NOOP("controls", "Fall damage:"), QT_TRANSLATE_NOOP("controls", "0...1"),
     Field::FallDamage, 0, 3810, 1650, 5460},
}};

const std::array<FlagBox, 18> kFlagBoxes{{
    {QT_TRANSLATE_NOOP("controls", "Enable superweapons"),
     QT_TRANSLATE_NOOP("controls", "Fight fire with fire! Ending is near"), 0, 3810, 660, 2835},
    {QT_TRANSLATE_NOOP("controls", "Enable team weapons"),
     QT_TRANSLATE_NOOP("controls", "If false, you can't use your favorite Skunk"), 0, 3810, 330,
     2835},
    {QT_TRANSLATE_NOOP("controls", "Automatic replays"),
     QT_TRANSLATE_NOOP("controls", "Hey mom look at me, I'm on the video!"), 0, 180, 990, 2835},
    {QT_TRANSLATE_NOOP("controls", "Show Sudden Death timer"),
     QT_TRANSLATE_NOOP("controls", "This makes you know how long is your life"), 0, 180, 330, 2835},
    {QT_TRANSLATE_NOOP("controls", "Damage * 2"),
     QT_TRANSLATE_NOOP("controls",
                       "If enabled, every team will get double damage perk at first turn"),
     3, 3900, 1350, 2835},
    {QT_TRANSLATE_NOOP("controls", "Worms are fixed"),
     QT_TRANSLATE_NOOP("controls", "No freedom to go home"), 0, 180, 660, 2835},
    {QT_TRANSLATE_NOOP("controls", "Donor cards"),
     QT_TRANSLATE_NOOP("controls", "Teams will drop their weapons on defeat"), 0, 180, 1320, 2835},
    {QT_TRANSLATE_NOOP("controls", "Fake mines"),
     QT_TRANSLATE_NOOP("controls", "When you think that you're dead, you may just hear psss"), 4,
     150, 960, 1635},
    {QT_TRANSLATE_NOOP("controls", "Grenade powerup"),
     QT_TRANSLATE_NOOP("controls", "Serious damage"), 3, 3900, 270, 2835},
    {QT_TRANSLATE_NOOP("controls", "Shotgun powerup"),
     QT_TRANSLATE_NOOP("controls", "Nice shoot, sir"), 3, 3900, 540, 2835},
    {QT_TRANSLATE_NOOP("controls", "Cluster powerup"), QT_TRANSLATE_NOOP("controls", "War is War"),
     3, 3900, 810, 2835},
    {QT_TRANSLATE_NOOP("controls", "Longbow powerup"),
     QT_TRANSLATE_NOOP("controls", "Robin Who likes this"), 3, 3900, 1080, 2835},
    {QT_TRANSLATE_NOOP("controls", "God mode"), QT_TRANSLATE_NOOP("controls", "Worms are Godlike"),
     3, 270, 270, 2835},
    {QT_TRANSLATE_NOOP("controls", "Indestructible terrain"),
     QT_TRANSLATE_NOOP("controls", "Terrain is Godlike"), 3, 270, 540, 2835},
    {QT_TRANSLATE_NOOP("controls", "Blood"), QT_TRANSLATE_NOOP("controls", "Worms and blood. Sic."),
     3, 270, 810, 2835},
    {QT_TRANSLATE_NOOP("controls", "Supersheep = Aquasheep"),
     QT_TRANSLATE_NOOP("controls", "Now you can't drown your Supershit"), 3, 270, 1080, 2835},
    {QT_TRANSLATE_NOOP("controls", "Sheep in every box"), QT_TRANSLATE_NOOP("controls", "Boring"),
     3, 270, 1350, 2835},
    {QT_TRANSLATE_NOOP("controls", "Manual worms placement"),
     QT_TRANSLATE_NOOP("controls", "Manual is NOT random"), 0, 180, 1650, 2835},
}};

const std::array<int, 18> kFlagShowOrder{3,  2,  5,  6, 7, 1,  0,  12, 13,
                                         14, 15, 16, 8, 9, 10, 11, 17, 4};

// The accessible names complete "<weapon>" and "Edit all" in each language's own order.
const std::array<WeaponColumn, 4> kWeaponColumns{{
    {WeaponField::Amount, QT_TRANSLATE_NOOP("controls", "Amount. 0...9, 10 - infinite"),
     QT_TRANSLATE_NOOP("controls", "%1 amount"), QT_TRANSLATE_NOOP("controls", "Edit all amount")},
    {WeaponField::Power, QT_TRANSLATE_NOOP("controls", "Power. 0...4"),
     QT_TRANSLATE_NOOP("controls", "%1 power"), QT_TRANSLATE_NOOP("controls", "Edit all power")},
    {WeaponField::Delay, QT_TRANSLATE_NOOP("controls", "Delay. 0...9"),
     QT_TRANSLATE_NOOP("controls", "%1 delay"), QT_TRANSLATE_NOOP("controls", "Edit all delay")},
    {WeaponField::BoxChance, QT_TRANSLATE_NOOP("controls", "Box chance. 0...5"),
     QT_TRANSLATE_NOOP("controls", "%1 box chance"),
     QT_TRANSLATE_NOOP("controls", "Edit all box chance")},
}};

}  // namespace controls
