// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/Language.h"

namespace {

struct PickCase {
  const char* name;
  QStringList preferred;
  QString picked;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickLanguage : public testing::TestWithParam<PickCase> {};

TEST_P(PickLanguage, TakesTheFirstPreferenceZarvelHas) {
  const QStringList available{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pl")};
  EXPECT_EQ(app::pickLanguage(GetParam().preferred, available), GetParam().picked);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, PickLanguage,
    testing::Values(PickCase{"Plain", {"de"}, "de"}, PickCase{"WithCountry", {"de-AT"}, "de"},
                    PickCase{"AsLocaleName", {"pl_PL.UTF-8"}, "pl"},
                    PickCase{"WithModifier", {"fr_FR@euro"}, "fr"},
                    PickCase{"FirstOneThatIsThere", {"it", "pt-BR", "fr", "de"}, "fr"},
                    PickCase{"EnglishFirstWins", {"en-GB", "de"}, ""},
                    PickCase{"CLocaleIsEnglish", {"C", "de"}, ""},
                    PickCase{"NoneThere", {"it", "ja"}, ""}, PickCase{"Nothing", {}, ""},
                    PickCase{"CaseDoesNotMatter", {"DE"}, "de"},
                    PickCase{"NotAPrefixOfAnother", {"d"}, ""}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// The window's words and Qt's own buttons change with the translation and come back to
// English when it goes.
TEST(Translations, CompiledInAndUndone) {
  EXPECT_EQ(app::availableLanguages(), QStringList({"de", "es", "fr", "pl", "ru"}));
  for (const QString& code : app::availableLanguages()) {
    const app::Translations translations(code);
    EXPECT_EQ(translations.code(), code) << "no translation compiled in for " << code.toStdString();
  }
  const auto words = [] {
    QMessageBox box;
    return QStringList{QCoreApplication::translate("controls", "Weapons"),
                       box.addButton(QMessageBox::Cancel)->text()};
  };
  const QStringList english = words();
  ASSERT_EQ(english, QStringList({"Weapons", "Cancel"}));
  {
    const app::Translations german(QStringLiteral("de"));
    EXPECT_EQ(german.code(), "de");
    const QStringList translated = words();
    EXPECT_NE(translated[0], english[0]);
    EXPECT_EQ(translated[1], "Abbrechen");
  }
  EXPECT_EQ(words(), english);
  {
    const app::Translations none(QStringLiteral("xx"));
    EXPECT_EQ(none.code(), "");
    EXPECT_EQ(words(), english);
  }
  const app::Translations english2(QStringLiteral("en"));
  EXPECT_EQ(english2.code(), "");
}

}  // namespace
