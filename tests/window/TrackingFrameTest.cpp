// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "window/EventLabel.h"
#include "window/TrackingFrame.h"

namespace {

// An outer frame holding a plain label that lets moves pass (tracking on),
// a reporting label, a check box and an inner frame.
class TrackingFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(400, 200);
    outer.setGeometry(0, 0, 400, 200);
    plain.setGeometry(20, 30, 80, 20);
    plain.setMouseTracking(true);
    reporting.setGeometry(20, 60, 80, 20);
    box.setGeometry(20, 90, 80, 20);
    inner.setGeometry(200, 20, 180, 160);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::mouseMove(&host, QPoint(host.width() - 1, host.height() - 1));  // away from any control
  }
  QWidget host;
  TrackingFrame outer{QStringLiteral("Outer"), &host};
  QLabel plain{QStringLiteral("plain"), &outer};
  EventLabel reporting{&outer};
  QCheckBox box{QStringLiteral("box"), &outer};
  TrackingFrame inner{QString(), &outer};
};

TEST_F(TrackingFrameTest, ReportsOnlyItsOwnBackground) {
  QSignalSpy outerMoves(&outer, &TrackingFrame::backgroundMoved);
  QSignalSpy innerMoves(&inner, &TrackingFrame::backgroundMoved);

  QTest::mouseMove(&host, QPoint(150, 150));
  EXPECT_EQ(outerMoves.count(), 1);

  QTest::mouseMove(&host, QPoint(40, 40));  // passed on by the plain label
  QTest::mouseMove(&host, QPoint(40, 70));
  QTest::mouseMove(&host, QPoint(40, 100));
  EXPECT_EQ(outerMoves.count(), 1);

  QTest::mouseMove(&host, QPoint(300, 100));
  EXPECT_EQ(innerMoves.count(), 1);
  EXPECT_EQ(outerMoves.count(), 1);
}

}  // namespace
