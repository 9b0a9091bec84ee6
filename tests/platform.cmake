# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Holds the single-copy lock in a process of its own until it is killed.
add_executable(zarvel_lock_holder ${CMAKE_CURRENT_LIST_DIR}/platform/LockHolder.cpp)
target_link_libraries(zarvel_lock_holder PRIVATE zarvel_platform)

zarvel_add_test(zarvel_platform_tests QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/platform/PathsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/ShellTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/DialogPromptTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/TickerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/SingleInstanceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/HandoverTest.cpp
  LIBS zarvel_platform_desktop)
# Only the file that runs it learns where the build put it (see cli.cmake).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/platform/SingleInstanceTest.cpp PROPERTIES
  COMPILE_DEFINITIONS ZARVEL_LOCK_HOLDER="$<TARGET_FILE:zarvel_lock_holder>")
add_dependencies(zarvel_platform_tests zarvel_lock_holder)
# The hand-over's tests read the pipe's permissions and the process's memory on Windows.
if(WIN32)
  target_link_libraries(zarvel_platform_tests PRIVATE advapi32 psapi)
endif()
