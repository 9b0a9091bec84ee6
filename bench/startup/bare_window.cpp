// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The yardstick for the editor's start-up: a fixed window of about as many plain widgets
// as the editor has (line edits, picture labels, check boxes), and nothing else.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

namespace {

struct WidgetKind {
  int count;
  int width;
  std::function<QWidget*(QWidget*, int)> make;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(680, 470);

  QPixmap picture(16, 16);
  picture.fill(Qt::darkGreen);
  const std::array<WidgetKind, 3> kinds{{
      {252, 20,
       [](QWidget* p, int) {
         auto* box = new QLineEdit(QStringLiteral("0"), p);
         box->setMaxLength(3);
         return box;
       }},
      {63, 16,
       [&picture](QWidget* p, int) {
         auto* label = new QLabel(p);
         label->setPixmap(picture);
         return label;
       }},
      {40, 60,
       [](QWidget* p, int i) { return new QCheckBox(QStringLiteral("Flag %1").arg(i), p); }},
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

  window.show();
  return application.exec();
}
