# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Start-up yardstick: a bare Qt window of about the editor's size, and the X client that
# times both from outside (startup/startup_vs_bare.sh compares the two).
add_executable(zarvel_bare_window startup/bare_window.cpp)
target_link_libraries(zarvel_bare_window PRIVATE Qt6::Widgets)
find_package(X11 REQUIRED)
add_executable(zarvel_map_probe startup/map_probe.cpp)
target_link_libraries(zarvel_map_probe PRIVATE X11::X11)
set_target_properties(zarvel_bare_window zarvel_map_probe PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The first switch to "Weapons", which decodes its pictures (startup/first_switch.sh).
add_executable(zarvel_first_switch startup/first_switch.cpp)
target_link_libraries(zarvel_first_switch PRIVATE zarvel_app)
set_target_properties(zarvel_first_switch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
