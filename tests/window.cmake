# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

zarvel_add_test(zarvel_window_logic_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/NumberTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/WeaponGridTest.cpp
  LIBS zarvel_window)

zarvel_add_test(zarvel_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/WindowFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/window/ValueBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/EventLabelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/TrackingFrameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/GroupFrameStyleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainDisplayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainEditingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainDropTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainUndoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/frmMainKeyboardTest.cpp
  LIBS zarvel_app
  EDITOR)
