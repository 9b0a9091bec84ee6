#include "window/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {
// The system makes an auto-repeated release and its press one after the
// other; its clock may tick in between.
constexpr qint64 kSameMomentMs = 1;
}  // namespace

KeyPreview::KeyPreview(QWidget* window, int key) : QObject(window), window_(window), key_(key) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &KeyPreview::releaseSettled);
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
  if (event->type() != QEvent::KeyRelease && event->type() != QEvent::KeyPress) return false;
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || watched != handle) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != key_) return false;

  if (event->type() == QEvent::KeyRelease) {
    if (key->isAutoRepeat()) return false;
    if (pendingRelease_) releaseSettled();  // its press never came through here
    pendingRelease_ = key->timestamp();
    settle_.start();
    return false;
  }
  if (!pendingRelease_) return false;
  const qint64 apart = static_cast<qint64>(key->timestamp() - *pendingRelease_);
  const bool repeat = key->isAutoRepeat() || (apart >= 0 && apart <= kSameMomentMs);
  if (repeat) {
    settle_.stop();
    pendingRelease_.reset();
  } else {
    releaseSettled();
  }
  return false;
}

void KeyPreview::releaseSettled() {
  settle_.stop();
  pendingRelease_.reset();
  emit released();
}
