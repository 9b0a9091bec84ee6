// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace app {

// The translations compiled into the program, by code ("de", "fr"...).
[[nodiscard]] QStringList availableLanguages();

// The translation to use for these preferences, best first ("de-DE", "pl_PL.UTF-8", "en"...):
// empty for English, which is the language of the source, and when none of them is there.
[[nodiscard]] QString pickLanguage(const QStringList& preferred, const QStringList& available);

// The window's language while it lives: `chosen` when the command line named one, otherwise
// the first of the system's UI languages that Zarvel has. Qt's own words (the buttons of
// message boxes, the file dialog) come in the same language. Build it before the window.
class Translations {
 public:
  explicit Translations(const QString& chosen);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The code in use, empty for English.
  [[nodiscard]] const QString& code() const { return code_; }

 private:
  QTranslator zarvel_;
  QTranslator qt_;
  QString code_;
};

}  // namespace app
