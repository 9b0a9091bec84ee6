// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>

// Small changes of how a control looks, each doing nothing when the control
// already looks so.
namespace look {

inline void setBold(QWidget* widget) {
  QFont font = widget->font();
  if (font.bold()) return;
  font.setBold(true);
  widget->setFont(font);
}

inline void setUnderline(QWidget* widget, bool underline) {
  QFont font = widget->font();
  if (font.underline() == underline) return;
  font.setUnderline(underline);
  widget->setFont(font);
}

// Flat value boxes take the colour of the buttons around them.
inline bool paintLikeButtonFace(QPalette& palette) {
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  return true;
}

// The text colours a control has now made its own, so that its parent's later
// ones pass it by.
inline bool holdTextColours(QPalette& palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, palette.color(group, QPalette::Text));
  }
  return true;
}

// A value box that reads as plain text: no background of its own, so the
// frame or page behind it shows through (a frame's face may be shaded apart
// from the buttons' colour).
inline bool showThrough(QPalette& palette) {
  if (palette.color(QPalette::Active, QPalette::Base) == Qt::transparent &&
      palette.color(QPalette::Inactive, QPalette::Base) == Qt::transparent &&
      palette.color(QPalette::Disabled, QPalette::Base) == Qt::transparent)
    return false;
  palette.setColor(QPalette::Base, Qt::transparent);
  return true;
}

// Value boxes stay disabled until pointed at, yet their values must read as
// plainly as any other text: disabled, they keep their enabled text colour.
inline bool keepTextColourWhenDisabled(QPalette& palette) {
  bool changed = false;
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
    const QColor active = palette.color(QPalette::Active, role);
    if (palette.color(QPalette::Disabled, role) == active) continue;
    palette.setColor(QPalette::Disabled, role, active);
    changed = true;
  }
  return changed;
}

// Text in black, enabled or not.
inline bool paintBlackText(QPalette& palette) {
  if (palette.color(QPalette::Active, QPalette::Text) == Qt::black &&
      palette.color(QPalette::Inactive, QPalette::Text) == Qt::black &&
      palette.color(QPalette::Disabled, QPalette::Text) == Qt::black)
    return false;
  palette.setColor(QPalette::Text, Qt::black);
  return true;
}

// The palette changes above, made together: a widget takes a new palette once.
template <typename... Change>
void apply(QWidget* widget, Change... change) {
  QPalette palette = widget->palette();
  bool changed = false;
  ((changed = change(palette) || changed), ...);  // in order, each one
  if (changed) widget->setPalette(palette);
}

// A caption greyed like a disabled one while the control still works.
inline void paintGreyCaption(QWidget* widget) {
  QPalette palette = widget->palette();
  const QColor grey = palette.color(QPalette::Disabled, QPalette::WindowText);
  palette.setColor(QPalette::Active, QPalette::WindowText, grey);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, grey);
  widget->setPalette(palette);
}

// A caption in a colour of its own while the control is enabled.
inline void setCaptionColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  if (palette.color(QPalette::Active, QPalette::WindowText) == colour &&
      palette.color(QPalette::Inactive, QPalette::WindowText) == colour)
    return;
  palette.setColor(QPalette::Active, QPalette::WindowText, colour);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace look
