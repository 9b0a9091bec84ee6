# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

zarvel_add_test(commands_tests QT_CORE
  SOURCES
    commands/ModeSwitchesTest.cpp
    commands/SaveAsTest.cpp
    commands/FixCommandTest.cpp
    commands/GenerateAndSaveTest.cpp
    commands/AutoGenerationTest.cpp
    commands/LuckyWatcherTest.cpp
    commands/LaunchersTest.cpp
    commands/UndoHistoryTest.cpp
    commands/LandscapeObjectsTest.cpp
    commands/SchemeDocumentTest.cpp
  LIBS zarvel_commands)
