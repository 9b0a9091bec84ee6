# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

zarvel_add_test(zarvel_generator_tests
  SOURCES
    generator/RandomSourceTest.cpp
    generator/PrimitivesTest.cpp
    generator/OptionRulesTest.cpp
    generator/WeaponRulesTest.cpp
    generator/GenerateRandomSchemeTest.cpp
    generator/GeneratedNameTest.cpp
  LIBS zarvel_generator)
