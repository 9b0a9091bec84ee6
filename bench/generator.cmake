# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

add_executable(zarvel_generator_bench generator_bench.cpp)
target_link_libraries(zarvel_generator_bench PRIVATE zarvel_generator zarvel_core
  benchmark::benchmark)
