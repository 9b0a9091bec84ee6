# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

add_executable(zarvel_bare_writer ${CMAKE_CURRENT_LIST_DIR}/bare_writer.cpp)
set_target_properties(zarvel_bare_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
