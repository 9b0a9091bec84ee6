// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <ostream>

#include "window/GroupFrameStyle.h"

namespace {

struct FrameCase {
  const char* title;
  bool checkable;
  int pointSize;  // 0: the application's font
};

void PrintTo(const FrameCase& frame, std::ostream* out) {
  *out << '"' << frame.title << '"' << (frame.checkable ? ", checkable" : "") << ", "
       << frame.pointSize << " pt";
}

class GroupFrameLook : public ::testing::TestWithParam<FrameCase> {};

QImage drawn(const FrameCase& frame, QStyle* style) {
  QGroupBox box(QString::fromUtf8(frame.title));
  box.setCheckable(frame.checkable);
  if (frame.pointSize != 0) {
    QFont font = box.font();
    font.setPointSize(frame.pointSize);
    box.setFont(font);
  }
  if (style != nullptr) box.setStyle(style);
  box.resize(160, 90);
  return box.grab().toImage();
}

// The frame must look exactly as the application's style draws it: only the way its
// picture is read differs.
TEST_P(GroupFrameLook, DrawsEveryPixelAsTheApplicationStyle) {
  GroupFrameStyle style(nullptr);
  const QImage expected = drawn(GetParam(), nullptr);
  const QImage actual = drawn(GetParam(), &style);
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_TRUE(actual == expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, GroupFrameLook,
                         ::testing::Values(FrameCase{"Main options", false, 0},
                                           FrameCase{"", false, 0}, FrameCase{"", true, 0},
                                           FrameCase{"Weapons", true, 0},
                                           FrameCase{"Common settings", false, 14},
                                           FrameCase{"", false, 5}));

// Where Fusion keeps the picture can move with Qt; the frames would still look right,
// drawn by Fusion itself, but the start would again load every image plugin.
TEST(GroupFrameStyle, FindsFusionsFramePictureUnderFusion) {
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    GTEST_SKIP() << "the application's style is " << QApplication::style()->name().toStdString();
  }
  EXPECT_TRUE(QFile::exists(
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
}

}  // namespace
