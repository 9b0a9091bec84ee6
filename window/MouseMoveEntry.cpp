#include "window/MouseMoveEntry.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

int buttonNumber(Qt::MouseButtons buttons) {
  return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
         (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

}  // namespace

MouseMoveEntry::MouseMoveEntry(QWidget* control) : QObject(control) {
  // Moves without a button reach a control only while it tracks the mouse.
  control->setMouseTracking(true);
  control->installEventFilter(this);
}

bool MouseMoveEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched == parent()) {
    emit moved(buttonNumber(static_cast<const QMouseEvent*>(event)->buttons()));
  }
  return false;
}
