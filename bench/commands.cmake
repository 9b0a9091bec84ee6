# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

add_executable(zarvel_autogen_bench autogen/generate_and_save_bench.cpp)
target_link_libraries(zarvel_autogen_bench PRIVATE zarvel_commands benchmark::benchmark)

# Yardsticks and probes for automatic generation and the idle window
# (autogen/auto_vs_bare.sh and autogen/idle_vs_bare.sh run them).
add_executable(zarvel_bare_ticker autogen/bare_ticker.cpp)
target_link_libraries(zarvel_bare_ticker PRIVATE Qt6::Widgets)
add_executable(zarvel_click_during_auto autogen/click_during_auto.cpp)
target_link_libraries(zarvel_click_during_auto PRIVATE zarvel_app)
set_target_properties(zarvel_bare_ticker zarvel_click_during_auto PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
