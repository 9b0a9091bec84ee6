#include "window/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

KeyPreview::KeyPreview(QWidget* window, int key) : QObject(window), window_(window), key_(key) {
  // A key event reaches the platform window once, before it is handed to the
  // focused control and on to its parents; watching it there counts each
  // release exactly once.
  QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyRelease) return false;
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || watched != handle) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() == key_ && !key->isAutoRepeat()) emit released();
  return false;
}
