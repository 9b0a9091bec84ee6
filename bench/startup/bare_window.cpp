// The yardstick for the editor's start-up: a fixed window of about as many
// plain widgets as the editor has, and nothing else. With
// ZARVEL_REPORT_SHOWN=1 it prints "shown <ms since epoch>" once its first
// frame is drawn, as the editor does.
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <functional>

namespace {

struct WidgetKind {
  int count;
  int width;
  std::function<QWidget*(QWidget*, int)> make;
};

class FirstFrame : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QTimer::singleShot(0, this, [] {
        std::printf("shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(680, 470);

  const std::array<WidgetKind, 4> kinds{{
      {90, 60, [](QWidget* p, int i) { return new QLabel(QStringLiteral("Label %1").arg(i), p); }},
      {170, 24,
       [](QWidget* p, int) {
         auto* box = new QLineEdit(QStringLiteral("0"), p);
         box->setMaxLength(3);
         return box;
       }},
      {60, 60, [](QWidget* p, int i) { return new QCheckBox(QStringLiteral("Flag %1").arg(i), p); }},
      {30, 60,
       [](QWidget* p, int i) { return new QPushButton(QStringLiteral("Do %1").arg(i), p); }},
  }};
  int x = 4;
  int y = 4;
  for (const WidgetKind& kind : kinds) {
    for (int i = 0; i < kind.count; ++i) {
      if (x + kind.width > window.width() - 4) {
        x = 4;
        y += 17;
      }
      kind.make(&window, i)->setGeometry(x, y, kind.width, 16);
      x += kind.width + 4;
    }
  }

  if (qEnvironmentVariable("ZARVEL_REPORT_SHOWN") == QLatin1String("1")) {
    window.installEventFilter(new FirstFrame(&window));
  }
  window.show();
  return application.exec();
}
