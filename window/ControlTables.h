#pragma once

#include <array>

#include "core/SchemeRecord.h"

// Everything the window builds in loops: one row per control, driving both
// its creation and its wiring. Places are in twips within the container.
namespace controls {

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

// Check box chk(i), holding one flag byte.
struct FlagBox {
  const char* caption;
  const char* tooltip;
  modSchemes::Field field;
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
  const char* what;  // completes "<weapon> <what>" for screen readers
};
extern const std::array<WeaponColumn, 4> kWeaponColumns;
inline constexpr std::array<int, 4> kEditAllLefts{8130, 8550, 8970, 9390};
inline constexpr int kEditAllTop = 5670;
inline constexpr int kEditAllWidth = 465;
inline constexpr int kEditAllHeight = 315;

// Buttons, check boxes, option buttons and labels that stand alone.
enum class Kind { Button, CheckBox, OptionButton, Label };
enum class Place { Window, MainPage, WeaponsPage };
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
  const char* caption;  // as stored: "&&" stands for one "&"
  const char* tooltip;  // nullptr: none
  unsigned flags;
};
extern const std::array<PlainControl, 19> kPlainControls;

// The landscape-objects label in Frame(4).
inline constexpr int kLandminesFrame = 4;
inline constexpr int kLandminesLeft = 150, kLandminesTop = 420;
inline constexpr int kLandminesWidth = 3705, kLandminesHeight = 315;

// Window and pages.
inline constexpr int kWindowWidth = 10185, kWindowHeight = 7020;
inline constexpr int kPageLeft = 60, kPageTop = 330, kPageWidth = 10065, kPageHeight = 6645;

}  // namespace controls
