# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

zarvel_add_test(zarvel_cli_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cli/ArgumentsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/GenerateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/FileCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/ShowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/ProgramFolderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/BinaryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/WriteErrorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/CodeCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/PruneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/RunProgram.cpp
  LIBS zarvel_cli_lib)
# Only the files that run the program learn where the build put it: a path in every file's
# flags would keep a fresh clone from finding any of them in ccache.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/cli/BinaryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli/WriteErrorTest.cpp
  PROPERTIES COMPILE_DEFINITIONS ZARVEL_CLI_PATH="$<TARGET_FILE:zarvel-cli>")
add_dependencies(zarvel_cli_tests zarvel-cli)

if(NOT CMAKE_CROSSCOMPILING)
  # The README's git set-up, in a temporary repository.
  add_test(NAME cli_git_textconv
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cli/git_textconv_test.sh $<TARGET_FILE:zarvel-cli>)
  set_tests_properties(cli_git_textconv PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# The Windows build under Wine against the Linux build: same files, same fingerprints.
set(ZARVEL_LINUX_CLI "" CACHE FILEPATH "A Linux build's zarvel-cli, to compare the Windows build with")
if(CMAKE_CROSSCOMPILING AND ZARVEL_LINUX_CLI)
  add_test(NAME cli_windows_vs_linux
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e/cli_windows_vs_linux.sh
      $<TARGET_FILE:zarvel-cli> ${ZARVEL_LINUX_CLI})
  set_tests_properties(cli_windows_vs_linux PROPERTIES TIMEOUT 600)
endif()
