// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "app/Application.h"

#include "resources/ZarvelResources.h"

namespace app {

QStringList prepareApplication() {
  QStringList problems;
  for (const QString& face : loadZarvelResources()) {
    problems << QStringLiteral("Cannot register the font %1: the window may look wrong").arg(face);
  }
  return problems;
}

}  // namespace app
