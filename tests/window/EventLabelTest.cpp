// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include "window/EventLabel.h"

namespace {

// Drives a label inside a shown host window with synthetic mouse events and counts its moved,
// released and clicked signals through spies. Each test starts with the pointer parked in the
// host's corner, so its first move is a real one. Points given to the host are 10 more each way
// than the same points in the label, which covers x 10 to 159 and y 10 to 39 of the host.
class EventLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(200, 100);
    label.setGeometry(10, 10, 150, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::mouseMove(&host, QPoint(host.width() - 1, host.height() - 1));  // away from any control
  }
  // The host must come before the label: members are destroyed in reverse, so the label leaves its
  // parent before the host deletes its remaining children.
  QWidget host;
  EventLabel label{&host};
};

TEST_F(EventLabelTest, ReportsMovesWithoutAButtonHeld) {
  QSignalSpy moves(&label, &EventLabel::moved);
  QTest::mouseMove(&host, QPoint(20, 20));
  QTest::mouseMove(&host, QPoint(30, 25));
  EXPECT_EQ(moves.count(), 2);
  QTest::mouseMove(&host, QPoint(190, 90));
  EXPECT_EQ(moves.count(), 2) << "moves beside the label are not its own";
}

struct ReleaseCase {
  const char* name;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  bool click;
};

class EventLabelRelease : public EventLabelTest,
                          public ::testing::WithParamInterface<ReleaseCase> {};

// A click is a press and a release at one point. Every button reports its release, but only the
// left one counts as a click, with Shift held too.
TEST_P(EventLabelRelease, ReportsButtonAndModifiers) {
  const ReleaseCase& c = GetParam();
  QSignalSpy releases(&label, &EventLabel::released);
  QSignalSpy clicks(&label, &EventLabel::clicked);
  QTest::mouseClick(&label, c.button, c.modifiers, QPoint(20, 15));
  ASSERT_EQ(releases.count(), 1);
  EXPECT_EQ(releases[0][0].value<Qt::MouseButton>(), c.button);
  EXPECT_EQ(releases[0][1].value<Qt::KeyboardModifiers>(), c.modifiers);
  EXPECT_EQ(clicks.count(), c.click ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EventLabelRelease,
    ::testing::Values(ReleaseCase{"Left", Qt::LeftButton, {}, true},
                      ReleaseCase{"Right", Qt::RightButton, {}, false},
                      ReleaseCase{"Middle", Qt::MiddleButton, {}, false},
                      ReleaseCase{"ShiftLeft", Qt::LeftButton, Qt::ShiftModifier, true},
                      ReleaseCase{"CtrlAltRight", Qt::RightButton,
                                  Qt::ControlModifier | Qt::AltModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLabelTest, ReleaseOutsideIsReportedButIsNoClick) {
  QSignalSpy releases(&label, &EventLabel::released);
  QSignalSpy clicks(&label, &EventLabel::clicked);
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(20, 15));
  // x 400 is past the label's width of 150, yet the release still goes to the label that took the
  // press.
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(400, 15));
  EXPECT_EQ(releases.count(), 1);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(EventLabelTest, WidenedPictureDrawsAtTheLeftAndOwnsItsWholeArea) {
  QPixmap picture(30, 30);
  picture.fill(Qt::red);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setPixmap(picture);

  const QImage shot = label.grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(29, 29), QColor(Qt::red));
  // The picture covers columns 0 to 29, so 31 and 140 must show the label's own background, not a
  // stretched picture.
  EXPECT_NE(shot.pixelColor(31, 5), QColor(Qt::red));
  EXPECT_NE(shot.pixelColor(140, 5), QColor(Qt::red));

  QSignalSpy moves(&label, &EventLabel::moved);
  // (140, 25) is right of the picture but inside the label, so the move must still be reported.
  QTest::mouseMove(&host, label.mapTo(&host, QPoint(140, 25)));
  EXPECT_EQ(moves.count(), 1);
}

}  // namespace
