// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "app/Caption.h"

namespace app {

namespace {

// Stored as Unscramble gives them back; never in plain form.
constexpr std::string_view kScrambledTitle = "\x5d\x66\x75\x71\x62\x6b";
constexpr std::string_view kScrambledCredit =
    "\x7b\x67\x6a\x2f\x55\x6e\x7d\x79\x6a\x63\x2f\x7b\x6a\x6e\x62";

}  // namespace

std::string Unscramble(std::string_view text) {
  const auto key = static_cast<unsigned char>((text.size() & 30U) + 1U);
  std::string result(text);
  for (char& c : result) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  return result;
}

QString titleText() {
  const std::string plain = Unscramble(kScrambledTitle);
  return QString::fromLatin1(plain.data(), static_cast<qsizetype>(plain.size()));
}

QString creditText() {
  const std::string plain = Unscramble(kScrambledCredit);
  return QString::fromLatin1(plain.data(), static_cast<qsizetype>(plain.size()));
}

QString composeCaption(const QString& title, const ProgramVersion& version, const QString& credit) {
  const QString number =
      QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
  // One pass, so a '%' in either text is never taken for a placeholder.
  return QStringLiteral("%1 v%2 by %3").arg(title, number, credit);
}

QString windowCaption() { return composeCaption(titleText(), kProgramVersion, creditText()); }

}  // namespace app
