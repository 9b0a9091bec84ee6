// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <vector>

namespace testsupport {

// Shows `box` and says whether it lies whole on its screen with every button in reach, and
// each of the lines `nameLines` of its text on one line of it.
inline testing::AssertionResult fitsItsScreen(QMessageBox& box, const std::vector<int>& nameLines) {
  box.show();
  if (!QTest::qWaitForWindowExposed(&box)) return testing::AssertionFailure() << "never shown";
  const QRect screen = box.screen()->availableGeometry();
  const auto text = [](const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
  };
  if (!screen.contains(box.frameGeometry())) {
    return testing::AssertionFailure() << "the box, " << text(box.frameGeometry()).toStdString()
                                       << ", is not on the screen, " << text(screen).toStdString();
  }
  for (const QAbstractButton* button : box.buttons()) {
    const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
    if (!screen.contains(place)) {
      return testing::AssertionFailure()
             << "a button is off the screen, at " << text(place).toStdString();
    }
  }
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return testing::AssertionFailure() << "no text in the box";
  const QStringList lines = label->text().split(u'\n');
  for (const int line : nameLines) {
    if (line >= lines.size()) return testing::AssertionFailure() << "no line " << line;
    const int width = label->fontMetrics().horizontalAdvance(lines[line]);
    if (width > label->contentsRect().width()) {
      return testing::AssertionFailure()
             << "line " << line << " is " << width << " pixels wide, the box's text "
             << label->contentsRect().width();
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace testsupport
