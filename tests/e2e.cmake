# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

if(TARGET zarvel AND TARGET zarvel-cli)
  add_executable(zarvel_drag_source ${CMAKE_CURRENT_LIST_DIR}/e2e/DragSource.cpp)
  target_link_libraries(zarvel_drag_source PRIVATE Qt6::Widgets)
  if(NOT CMAKE_CROSSCOMPILING)
    # Senders that hang, by the thousand, against the real editor (any build folder: the
    # programs are named by the targets).
    add_executable(zarvel_handover_flood ${CMAKE_CURRENT_LIST_DIR}/e2e/HandoverFlood.cpp)
    target_link_libraries(zarvel_handover_flood PRIVATE zarvel_platform)
    add_test(NAME RealWindow.HandoverFlood
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/handover_flood_test.sh
              $<TARGET_FILE:zarvel> $<TARGET_FILE:zarvel_handover_flood>)
    set_tests_properties(RealWindow.HandoverFlood PROPERTIES TIMEOUT 120)
    add_test(NAME RealWindow.DrivenWithXdotool
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/real_window_test.sh
              $<TARGET_FILE:zarvel> $<TARGET_FILE:zarvel-cli> $<TARGET_FILE:zarvel_drag_source>)
    set_tests_properties(RealWindow.DrivenWithXdotool PROPERTIES TIMEOUT 120)
    add_test(NAME RealWindow.TrustedEditing
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/real_window_trust_test.sh
              $<TARGET_FILE:zarvel> $<TARGET_FILE:zarvel_drag_source>)
    set_tests_properties(RealWindow.TrustedEditing PROPERTIES TIMEOUT 120)
    # Read as a screen reader does, and worked with the keyboard alone.
    add_test(NAME RealWindow.ScreenReaderView
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/accessibility_test.sh
              $<TARGET_FILE:zarvel> $<TARGET_FILE:zarvel-cli>)
    add_test(NAME RealWindow.KeyboardOnly
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/keyboard_only_test.sh
              $<TARGET_FILE:zarvel> $<TARGET_FILE:zarvel-cli>)
    # The window in the language asked for and in the system's.
    add_test(NAME RealWindow.Languages
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/language_test.sh $<TARGET_FILE:zarvel>)
    set_tests_properties(RealWindow.ScreenReaderView RealWindow.KeyboardOnly RealWindow.Languages
      PROPERTIES TIMEOUT 120)
  elseif(ZARVEL_LINUX_CLI)
    # The player's zarvel.exe, unpacked from the release zip into a fresh Wine prefix, with
    # every file it writes checked by the Linux build's companion.
    add_test(NAME RealWindow.WindowsZipUnderWine
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows_zip_test.sh
              ${CMAKE_BINARY_DIR}/zarvel-${PROJECT_VERSION}-windows-x64.zip ${ZARVEL_LINUX_CLI}
              $<TARGET_FILE:zarvel_drag_source>)
    set_tests_properties(RealWindow.WindowsZipUnderWine PROPERTIES TIMEOUT 300)
  endif()
endif()
