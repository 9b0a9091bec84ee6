// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/ControlTables.h"

namespace controls {

using modSchemes::Field;
using modSchemes::WeaponField;

const std::array<FrameInfo, 6> kFrames{{
    {"Common settings", kNoFrame, 120, 360, 9825, 2025, nullptr},
    {"", 0, 6360, 0, 3465, 2025, "Common settings"},
    {"Crates", kNoFrame, 120, 2580, 2835, 1695, nullptr},
    {"Cheats", kNoFrame, 3090, 2580, 6855, 1695, nullptr},
    {"Landscape objects (click label to change)", kNoFrame, 120, 4440, 4005, 1425, nullptr},
    {"Time options", kNoFrame, 4260, 4440, 5685, 1425, nullptr},
}};

const std::array<OptionRow, 17> kOptionRows{{
    {"HP amount:", "0...255", Field::HpAmount, 2, 180, 1320, 2130},
    {"Turn switch time:", "0...15 sec", Field::TurnSwitchTime, 5, 210, 1020, 2070},
    {"Fallback time:", "0...10 sec", Field::FallbackTime, 5, 210, 300, 2070},
    {"Rope fallback time:", "0...10 sec", Field::RopeFallbackTime, 5, 210, 660, 2070},
    {"Turn order:", "0 - default, 1 - manual, 2 - random worm takes turn", Field::TurnOrder, 1, 450,
     990, 2580},
    {"Sudden Death type:", "0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up",
     Field::SuddenDeathType, 1, 450, 1320, 2580},
    {"Water up speed:", "0...3", Field::WaterUpSpeed, 1, 450, 1650, 2580},
    {"Weapon chance:", "0...100, step 10", Field::WeaponChance, 2, 180, 330, 2130},
    {"Utility chance:", "0...100, step 10", Field::UtilityChance, 2, 180, 630, 2130},
    {"Health chance:", "0...100, step 10", Field::HealthChance, 2, 180, 930, 2130},
    {"Landmine timer:", "0...3 sec, 4 - random", Field::LandmineTimer, 4, 1950, 990, 3270},
    {"Worms health:", "1...255", Field::WormsHealth, 0, 3810, 1320, 5460},
    {"Turn time:", "0...127 sec, 255 - infinite", Field::TurnTime, 5, 3030, 840, 4440},
    {"Round time:", "0...120 min", Field::RoundTime, 5, 3030, 390, 4440},
    {"Rounds to victory:", "1...9, 0 - disabled", Field::RoundsToVictory, 1, 450, 660, 2580},
    {"Ammo strategy:", "0 - new ammo, 1 - new & keep previous, 2 - no new ammo",
     Field::AmmoStrategy, 1, 450, 330, 2580},
    {"Fall damage:", "0...1", Field::FallDamage, 0, 3810, 1650, 5460},
}};

const std::array<FlagBox, 18> kFlagBoxes{{
    {"Enable superweapons", "Fight fire with fire! Ending is near", 0, 3810, 660, 2835},
    {"Enable team weapons", "If false, you can't use your favorite Skunk", 0, 3810, 330, 2835},
    {"Automatic replays", "Hey mom look at me, I'm on the video!", 0, 180, 990, 2835},
    {"Show Sudden Death timer", "This makes you know how long is your life", 0, 180, 330, 2835},
    {"Damage * 2", "If enabled, every team will get double damage perk at first turn", 3, 3900,
     1350, 2835},
    {"Worms are fixed", "No freedom to go home", 0, 180, 660, 2835},
    {"Donor cards", "Teams will drop their weapons on defeat", 0, 180, 1320, 2835},
    {"Fake mines", "When you think that you're dead, you may just hear psss", 4, 150, 960, 1635},
    {"Grenade powerup", "Serious damage", 3, 3900, 270, 2835},
    {"Shotgun powerup", "Nice shoot, sir", 3, 3900, 540, 2835},
    {"Cluster powerup", "War is War", 3, 3900, 810, 2835},
    {"Longbow powerup", "Robin Who likes this", 3, 3900, 1080, 2835},
    {"God mode", "Worms are Godlike", 3, 270, 270, 2835},
    {"Indestructible terrain", "Terrain is Godlike", 3, 270, 540, 2835},
    {"Blood", "Worms and blood. Sic.", 3, 270, 810, 2835},
    {"Supersheep = Aquasheep", "Now you can't drown your Supershit", 3, 270, 1080, 2835},
    {"Sheep in every box", "Boring", 3, 270, 1350, 2835},
    {"Manual worms placement", "Manual is NOT random", 0, 180, 1650, 2835},
}};

const std::array<int, 18> kFlagShowOrder{3,  2,  5,  6, 7, 1,  0,  12, 13,
                                         14, 15, 16, 8, 9, 10, 11, 17, 4};

const std::array<WeaponColumn, 4> kWeaponColumns{{
    {WeaponField::Amount, "Amount. 0...9, 10 - infinite", "amount"},
    {WeaponField::Power, "Power. 0...4", "power"},
    {WeaponField::Delay, "Delay. 0...9", "delay"},
    {WeaponField::BoxChance, "Box chance. 0...5", "box chance"},
}};

}  // namespace controls
