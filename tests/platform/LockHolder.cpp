// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCoreApplication>
#include <cstdio>

#include "platform/SingleInstance.h"

// Takes the lock named on the command line, says so, and holds it until killed (or until
// whoever started it closes its input, as it does when it ends).
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  const platform::SingleInstance instance(application.arguments().at(1));
  if (!instance.acquired()) return 1;
  std::puts("locked");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
