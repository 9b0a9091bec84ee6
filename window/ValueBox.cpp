// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/ValueBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "window/NumberText.h"
#include "window/ValueBoxAccessible.h"

namespace {

constexpr int kMaxDigits = 3;

// Whether a key press types into the box: digits and keys that produce no
// character (Delete, arrows) do; every other character, Backspace and Ctrl
// combinations included, is discarded.
bool passesFilter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return false;
  if (event.key() == Qt::Key_Delete) return true;
  const QString text = event.text();
  if (text.isEmpty()) return true;
  return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

// The scheme's undo and redo are the window's; a box keeps no history of its own.
bool isUndoOrRedo(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
  const QKeyCombination pressed(held, static_cast<Qt::Key>(event.key()));
  return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
         pressed == (Qt::ControlModifier | Qt::Key_Z) ||
         pressed == (Qt::ControlModifier | Qt::Key_Y) ||
         pressed == (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
}

}  // namespace

bool isKeyboardWalk(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

ValueBox::ValueBox(Press press, ValueBoxOwner* owner, QWidget* parent)
    : QLineEdit(parent), press_(press), owner_(owner) {
  installValueBoxAccessibility();
  setMaxLength(kMaxDigits);
  setAlignment(Qt::AlignCenter);
  setAcceptDrops(false);
  setFocusPolicy(Qt::ClickFocus);
}

bool ValueBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && isUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return false;
  }
  return QLineEdit::event(event);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
  if (owner_->keyPressed(this, *event)) {
    event->accept();
    return;
  }
  if (!passesFilter(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void ValueBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (press_ == Press::SelectsAll) setSelection(0, maxLength());
}

void ValueBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (isKeyboardWalk(event->reason())) selectAll();
  if (event->reason() != Qt::PopupFocusReason) owner_->keyboardCame(this, event->reason());
}

void ValueBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A popup menu or another window takes the keyboard only for a while.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
    owner_->keyboardLeft(this, event->reason());
  }
}

std::int64_t ValueBox::number() const { return numbertext::readNumber(text().toStdU16String()); }

void ValueBox::showValue(int value) {
  const QString shown = QString::number(value);
  if (text() != shown) setText(shown);
}

void ValueBox::setActive(bool active) {
  // Rows are switched often, and a line edit redoes its state even when nothing changes.
  if (isActive() == active) return;
  setReadOnly(!active);
  setAttribute(Qt::WA_TransparentForMouseEvents, !active);
}

void ValueBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) alignTextWithLabels();
  QLineEdit::changeEvent(event);
}

void ValueBox::resizeEvent(QResizeEvent* event) {
  alignTextWithLabels();
  QLineEdit::resizeEvent(event);
}

// A row reads its label and box as one line of text, but the two centre
// their text differently: a label by the font's exact height, then rounding
// the baseline; a line edit by whole pixels, any odd pixel going above.
// Text margins move the box's line onto the label's.
void ValueBox::alignTextWithLabels() {
  const QFontMetricsF metrics(font());
  const int labelBaseline = qRound((height() - metrics.height()) / 2 + metrics.ascent());
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  // The line's height as the line edit takes it; a box only ever shows digits.
  const QFontMetrics whole = fontMetrics();
  const int lineHeight =
      std::max(whole.height(), whole.boundingRect(QStringLiteral("0123456789")).height());
  const int ownTop = contents.y() + (contents.height() - lineHeight + 1) / 2;
  const int shift = labelBaseline - (ownTop + qRound(metrics.ascent()));
  const QMargins margins = textMargins();
  const int top = std::max(2 * shift, 0);
  const int bottom = std::max(-2 * shift, 0);
  if (margins.top() == top && margins.bottom() == bottom) return;
  setTextMargins(margins.left(), top, margins.right(), bottom);
}
