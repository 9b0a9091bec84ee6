// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "app/Application.h"

// The editor's tests run without a display unless one is asked for, on an application set up
// as the program sets up its own.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList problems = app::prepareApplication();
  for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
  if (!problems.isEmpty()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
