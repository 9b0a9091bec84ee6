# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

zarvel_add_test(zarvel_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/SchemeRecordTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/SchemeFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/CrcTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/SplitMixTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/FingerprintTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/FixerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/SchemeCodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/SchemeJsonTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/SchemeTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/SchemeDiffTest.cpp
  LIBS zarvel_core)
if(NOT WIN32)
  # Its own program: it stands in for the C library's open, pwrite, ftruncate and fsync.
  zarvel_add_test(zarvel_core_fault_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/core/SchemeFileFaultTest.cpp
    LIBS zarvel_core)
endif()
