# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

zarvel_add_test(zarvel_app_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app/CaptionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/CommandLineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/LanguageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/RunProgram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/ResourcesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/StartupTest.cpp
  LIBS zarvel_app
  EDITOR)
# The built editor is run as a player starts it.
# Only the file that runs it learns where the build put it (see cli.cmake).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/app/CommandLineTest.cpp PROPERTIES
  COMPILE_DEFINITIONS "ZARVEL_PATH=\"$<TARGET_FILE:zarvel>\";ZARVEL_VERSION=\"${PROJECT_VERSION}\"")
add_dependencies(zarvel_app_tests zarvel)
if(WIN32)
  # The hand-over's floods read the process's memory.
  target_link_libraries(zarvel_app_tests PRIVATE psapi)
else()
  # Senders of garbage talk to the running copy's socket.
  find_package(Qt6 REQUIRED COMPONENTS Network)
  target_link_libraries(zarvel_app_tests PRIVATE Qt6::Network)
endif()
