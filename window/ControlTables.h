// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "core/SchemeRecord.h"

// Everything the window builds in loops: one row per control, driving both
// its creation and its wiring. Places are in twips within the container.
namespace controls {

// A text of these tables in the user's language.
inline QString text(const char* source) { return QCoreApplication::translate("controls", source); }

inline constexpr int kNoFrame = -1;  // placed directly on the main-options page

struct FrameInfo {
  const char* title;
  int parent;  // frame index, or kNoFrame
  int left, top, width, height;
  const char* accessibleName;  // for the frame without a title
};
extern const std::array<FrameInfo, 6> kFrames;

// Option row i: label lbl(i), value box txt(i) on its right.
struct OptionRow {
  const char* caption;
  const char* tooltip;
  modSchemes::Field field;
  int frame;
  int labelLeft, top, boxLeft;
};
inline constexpr int kOptionBoxWidth = 435;
inline constexpr int kOptionBoxHeight = 285;
extern const std::array<OptionRow, 17> kOptionRows;

// Check box chk(i), showing the switch commands::kFlagFields[i].
struct FlagBox {
  const char* caption;
  const char* tooltip;
  int frame;
  int left, top, width;
};
inline constexpr int kFlagBoxHeight = 255;
extern const std::array<FlagBox, 18> kFlagBoxes;

// The order in which a shown scheme reaches the check boxes.
extern const std::array<int, 18> kFlagShowOrder;

// The four value columns of the weapons page.
struct WeaponColumn {
  modSchemes::WeaponField field;
  const char* tooltip;
  const char* accessibleName;  // "%1" stands for the weapon
  const char* editAllName;
};
extern const std::array<WeaponColumn, 4> kWeaponColumns;
inline constexpr std::array<int, 4> kEditAllLefts{8130, 8550, 8970, 9390};
inline constexpr int kEditAllTop = 5670;
inline constexpr int kEditAllWidth = 465;
inline constexpr int kEditAllHeight = 315;

// Buttons, check boxes, option buttons and labels that stand alone.
enum class Kind { Button, CheckBox, OptionButton, Label };
enum class Place { Window, MainPage, Commands, WeaponsPage };
enum Flag : unsigned {
  kNone = 0,
  kBold = 1,
  kHidden = 2,
  kTicked = 4,
  kDisabled = 8,
  kGreyText = 16,
  kSizedToText = 32,
};
struct PlainControl {
  const char* name;
  Kind kind;
  Place place;
  int left, top, width, height;
  const char* caption;  // as stored: "&&" stands for one "&"; translated by text()
  const char* tooltip;  // nullptr: none
  unsigned flags;
};
inline constexpr std::array<PlainControl, 19> kPlainControls{{
    {"bOption(0)", Kind::OptionButton, Place::Window, 90, 90, 1845, 195,
     QT_TRANSLATE_NOOP("controls", "Main options"), nullptr, kTicked},
    {"bOption(1)", Kind::OptionButton, Place::Window, 1950, 90, 1875, 195,
     QT_TRANSLATE_NOOP("controls", "Weapons"), nullptr, kNone},
    {"cmdAbout", Kind::Button, Place::Window, 4770, 30, 1305, 345,
     QT_TRANSLATE_NOOP("controls", "About"), nullptr, kNone},
    {"cmdDuskwin", Kind::Button, Place::Window, 6120, 30, 1305, 345, "Duskwin", nullptr, kNone},
    {"cmdMirkolt", Kind::Button, Place::Window, 7470, 30, 1305, 345, "Mirkolt", nullptr, kNone},
    {"cmdStart", Kind::Button, Place::Window, 8820, 30, 1305, 345,
     QT_TRANSLATE_NOOP("controls", "Launch game"), nullptr, kNone},
    {"Label1", Kind::Label, Place::MainPage, 120, 30, 0, 0,
     QT_TRANSLATE_NOOP("controls", ">> Drag && Drop scheme here <<"),
     QT_TRANSLATE_NOOP("controls", "Click to open schemes folder"), kBold | kSizedToText},
    {"cmdRandom", Kind::Button, Place::Commands, 120, 5970, 1545, 495,
     QT_TRANSLATE_NOOP("controls", "Randomize"),
     QT_TRANSLATE_NOOP("controls", "Roll it [hotkey: R]"), kNone},
    {"cmdSaveRnd", Kind::Button, Place::Commands, 1710, 5970, 2415, 495,
     QT_TRANSLATE_NOOP("controls", "Randomize && Save"), QT_TRANSLATE_NOOP("controls", "+1 scheme"),
     kNone},
    {"chkRndWFW", Kind::CheckBox, Place::Commands, 4320, 6000, 615, 195, "W",
     QT_TRANSLATE_NOOP("controls",
                       "Walk For Weapons: infinite weapon amount, no weapon delay, "
                       "crate chances 0 except health, min round time = 21m"),
     kNone},
    {"chkFooDef", Kind::CheckBox, Place::Commands, 4320, 6270, 615, 195, "D",
     QT_TRANSLATE_NOOP("controls", "Default: randomized balanced scheme by Orvenna :3"),
     kTicked | kGreyText},
    {"chkRndUnsafe", Kind::CheckBox, Place::Commands, 5100, 6000, 615, 195, "O",
     QT_TRANSLATE_NOOP("controls",
                       "Overkill: some values may be set higher than usually game allows"),
     kNone},
    {"chkNoweapon", Kind::CheckBox, Place::Commands, 5850, 6000, 1215, 195, "N",
     QT_TRANSLATE_NOOP("controls",
                       "No Weapons: only crates, crate chances are 100% for wep 50% util, "
                       "no health box, min round time = 21m"),
     kNone},
    {"lbl(17)", Kind::Label, Place::Commands, 5100, 6270, 2235, 255,
     QT_TRANSLATE_NOOP("controls", "Random options"), nullptr, kDisabled},
    {"chkAutoGen", Kind::CheckBox, Place::Commands, 7140, 6000, 1215, 195,
     QT_TRANSLATE_NOOP("controls", "Auto"),
     QT_TRANSLATE_NOOP("controls", "New schemes will be GENERATED AND SAVED while enabled"), kBold},
    {"cmdSave", Kind::Button, Place::Commands, 8130, 5970, 1785, 495,
     QT_TRANSLATE_NOOP("controls", "Save as..."), nullptr, kNone},
    {"cmdFixer", Kind::Button, Place::Commands, 8130, 5970, 1785, 495,
     QT_TRANSLATE_NOOP("controls", "Fix scheme"),
     QT_TRANSLATE_NOOP("controls", "This will reset overpowered values to normal"), kHidden},
    {"cmdResetWeapons", Kind::Button, Place::WeaponsPage, 8100, 5970, 1785, 495,
     QT_TRANSLATE_NOOP("controls", "Reset all to 0"), "n1", kNone},
    {"Label2", Kind::Label, Place::WeaponsPage, 120, 30, 0, 0,
     QT_TRANSLATE_NOOP("controls", ">> Drag && Drop scheme here <<"),
     QT_TRANSLATE_NOOP("controls", "Set up your weapons"), kBold | kSizedToText},
}};

// The row of a stand-alone control, found when the program is compiled.
constexpr std::size_t plainIndex(std::string_view name) {
  for (std::size_t i = 0; i < kPlainControls.size(); ++i) {
    if (kPlainControls[i].name == name) return i;
  }
  throw "no such control";
}
inline constexpr std::size_t kMainOptions = plainIndex("bOption(0)");
inline constexpr std::size_t kAbout = plainIndex("cmdAbout");
inline constexpr std::size_t kLabel1 = plainIndex("Label1");
inline constexpr std::size_t kLabel2 = plainIndex("Label2");
inline constexpr std::size_t kRandomize = plainIndex("cmdRandom");
inline constexpr std::size_t kSaveRandom = plainIndex("cmdSaveRnd");
inline constexpr std::size_t kAuto = plainIndex("chkAutoGen");
inline constexpr std::size_t kSave = plainIndex("cmdSave");
inline constexpr std::size_t kFixer = plainIndex("cmdFixer");
inline constexpr std::size_t kResetWeapons = plainIndex("cmdResetWeapons");
inline constexpr std::size_t kWalkForWeapons = plainIndex("chkRndWFW");
inline constexpr std::size_t kDefaultMode = plainIndex("chkFooDef");
inline constexpr std::size_t kOverkill = plainIndex("chkRndUnsafe");
inline constexpr std::size_t kNoWeapons = plainIndex("chkNoweapon");

inline constexpr std::size_t kWeaponsOption = plainIndex("bOption(1)");
inline constexpr std::size_t kDuskwin = plainIndex("cmdDuskwin");
inline constexpr std::size_t kMirkolt = plainIndex("cmdMirkolt");
inline constexpr std::size_t kStart = plainIndex("cmdStart");
inline constexpr std::size_t kRandomOptions = plainIndex("lbl(17)");

// Rows of the tables above that the window wires by hand.
inline constexpr int kInnerFrame = 1;    // the captionless frame inside "Common settings"
inline constexpr int kFakeMinesBox = 7;  // chk(7), usable only while landmines are scattered

// The landscape-objects label in Frame(4).
inline constexpr int kLandminesFrame = 4;
inline constexpr int kLandminesLeft = 150, kLandminesTop = 420;
inline constexpr int kLandminesWidth = 3705, kLandminesHeight = 315;

// Window and pages.
inline constexpr int kWindowWidth = 10185, kWindowHeight = 7020;
inline constexpr int kPageLeft = 60, kPageTop = 330, kPageWidth = 10065, kPageHeight = 6645;

}  // namespace controls
