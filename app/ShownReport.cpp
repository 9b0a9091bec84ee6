#include "app/ShownReport.h"

#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace app {

namespace {

class FirstFrameReporter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // The frame reaches the screen once this paint pass has ended.
      QTimer::singleShot(0, this, [this] {
        std::printf("shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace

void reportShownWhenAsked(QWidget& window) {
  if (qEnvironmentVariable("ZARVEL_REPORT_SHOWN") != QLatin1String("1")) return;
  window.installEventFilter(new FirstFrameReporter(&window));
}

}  // namespace app
