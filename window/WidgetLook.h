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
inline void paintLikeButtonFace(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  widget->setPalette(palette);
}

// Text in black while the control is enabled; greyed when it is not.
inline void paintBlackText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
  widget->setPalette(palette);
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
