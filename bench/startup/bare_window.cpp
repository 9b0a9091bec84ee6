// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The yardstick for the editor's start-up: a fixed window of as many plain Qt widgets of each
// kind as the editor builds (400 under its window: value boxes, picture and text labels, check
// boxes, buttons, titled frames, pages), all shown, and nothing else.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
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
  const std::array<WidgetKind, 9> kinds{{
      {273, 20,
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
      {20, 60, [](QWidget* p, int i) { return new QLabel(QStringLiteral("Label %1").arg(i), p); }},
      {23, 60,
       [](QWidget* p, int i) { return new QCheckBox(QStringLiteral("Flag %1").arg(i), p); }},
      {9, 60, [](QWidget* p, int i) { return new QPushButton(QStringLiteral("Do %1").arg(i), p); }},
      {2, 60,
       [](QWidget* p, int i) { return new QRadioButton(QStringLiteral("Pick %1").arg(i), p); }},
      {6, 60,
       [](QWidget* p, int i) { return new QGroupBox(QStringLiteral("Group %1").arg(i), p); }},
      {1, 20, [](QWidget* p, int) { return new QFrame(p); }},
      {3, 20, [](QWidget* p, int) { return new QWidget(p); }},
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
