// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#include "app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "app/ZarvelLanguages.h"

namespace app {

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// "de-DE", "de_DE.UTF-8" and "de" all ask for "de"; "pt-BR" asks for "pt_BR" first.
QStringList candidates(QString code) {
  code = code.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'-', u'_');
  QStringList tries{code};
  if (code.contains(u'_')) tries << code.section(u'_', 0, 0);
  return tries;
}

}  // namespace

QStringList availableLanguages() {
  return QString::fromLatin1(kCompiledLanguages).split(u' ', Qt::SkipEmptyParts);
}

QString pickLanguage(const QStringList& preferred, const QStringList& available) {
  for (const QString& language : preferred) {
    for (const QString& code : candidates(language)) {
      if (code.compare(QStringLiteral("en"), Qt::CaseInsensitive) == 0 ||
          code.startsWith(QStringLiteral("en_"), Qt::CaseInsensitive) ||
          code == QStringLiteral("C") || code == QStringLiteral("POSIX")) {
        return {};
      }
      for (const QString& have : available) {
        if (have.compare(code, Qt::CaseInsensitive) == 0) return have;
      }
    }
  }
  return {};
}

Translations::Translations(const QString& chosen) {
  const QStringList preferred =
      chosen.isEmpty() ? QLocale::system().uiLanguages() : QStringList{chosen};
  const QString code = pickLanguage(preferred, availableLanguages());
  if (code.isEmpty()) return;
  if (!zarvel_.load(QStringLiteral("zarvel_") + code, kFolder)) return;
  code_ = code;
  QCoreApplication::installTranslator(&zarvel_);
  if (qt_.load(QStringLiteral("qtbase_") + code, kFolder))
    QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&zarvel_);
}

}  // namespace app
