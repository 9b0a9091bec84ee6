#include "ValueBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kMaxDigits = 3;
}

ValueBox::ValueBox(Press press, QWidget* parent) : QLineEdit(parent), press_(press) {
  setMaxLength(kMaxDigits);
  setAlignment(Qt::AlignCenter);
  setAcceptDrops(false);
}

bool ValueBox::passesFilter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return false;
  if (event.key() == Qt::Key_Delete) return true;
  const QString text = event.text();
  if (text.isEmpty()) return true;
  return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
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

void ValueBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
    emit focusLeft();
  }
}

void ValueBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
  }
  QLineEdit::changeEvent(event);
}
