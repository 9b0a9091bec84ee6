#include "window/UndoKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

UndoKeys::UndoKeys(QWidget* window) : QObject(window), window_(window) {
  // Where the key preview watches too: the platform window, before any control.
  QCoreApplication::instance()->installEventFilter(this);
}

UndoKeys::~UndoKeys() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || watched != handle) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                         Qt::AltModifier | Qt::MetaModifier);
  if (key->key() == Qt::Key_Z && held == Qt::ControlModifier) {
    emit undo();
    return true;
  }
  if ((key->key() == Qt::Key_Y && held == Qt::ControlModifier) ||
      (key->key() == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier))) {
    emit redo();
    return true;
  }
  return false;
}
