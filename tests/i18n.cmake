# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The translations against the code: lupdate (Debian's qt6-l10n-tools) reads the sources into
# copies of the .ts files, and any entry that is not finished, not current or whose
# placeholders differ fails.
find_program(ZARVEL_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
if(NOT ZARVEL_LUPDATE)
  message(FATAL_ERROR "lupdate not found: install Debian's qt6-l10n-tools")
endif()
set(zarvel_ts_files)
# The languages the build compiles in, each one required.
foreach(language ${ZARVEL_LANGUAGES})
  list(APPEND zarvel_ts_files ${PROJECT_SOURCE_DIR}/resources/translations/zarvel_${language}.ts)
endforeach()
add_test(NAME Translations.Complete
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/i18n/check-translations.py
          ${ZARVEL_LUPDATE} ${PROJECT_SOURCE_DIR} ${zarvel_ts_files})
# The check itself, against a small fixture spoiled one way at a time.
add_test(NAME Translations.CheckerFindsFaults
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/i18n/check_translations_test.py ${ZARVEL_LUPDATE})
set_tests_properties(Translations.Complete Translations.CheckerFindsFaults PROPERTIES TIMEOUT 120)
