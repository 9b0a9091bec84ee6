#include "ModeSwitches.h"

#include "GenerateRandomScheme.h"

namespace commands {

QString schemeFilePrefix(const ModeSwitches& switches) {
  QString prefix = QStringLiteral("~");
  if (!switches.walkForWeapons && !switches.noWeapons) {
    prefix += QLatin1Char('D');
  } else {
    if (switches.walkForWeapons) prefix += QLatin1Char('W');
    if (switches.noWeapons) prefix += QLatin1Char('N');
  }
  if (switches.overkill) prefix += QLatin1Char('O');
  return prefix + QLatin1Char('_');
}

modSchemes::SchemeRecord Randomize(modSchemes::RandomSource& source, const ModeSwitches& switches) {
  return modSchemes::GenerateRandomScheme(source, switches.noWeapons, switches.walkForWeapons,
                                          switches.overkill);
}

ModeBoxes settleModeBoxes(ModeBoxes flipped, ModeBox clicked) {
  ModeBoxes boxes = flipped;
  switch (clicked) {
    case ModeBox::NoWeapons:
      if (boxes.walkForWeapons)
        boxes.noWeapons = false;
      else
        boxes.walkForWeaponsEnabled = !boxes.noWeapons;
      break;
    case ModeBox::WalkForWeapons:
      if (boxes.noWeapons)
        boxes.walkForWeapons = false;
      else
        boxes.noWeaponsEnabled = !boxes.walkForWeapons;
      break;
    case ModeBox::Default:
      break;
  }
  boxes.defaultTicked = !boxes.noWeapons && !boxes.walkForWeapons;
  return boxes;
}

}  // namespace commands
