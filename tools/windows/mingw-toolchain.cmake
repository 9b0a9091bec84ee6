# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZARVEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZARVEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZARVEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZARVEL_MINGW}-windres)

# ZARVEL_WINDOWS_QT: the Qt for Windows that tools/windows/build-qt.sh made; host tools
# (moc, rcc) come from the machine's own Qt of the same version.
set(CMAKE_FIND_ROOT_PATH /usr/${ZARVEL_MINGW} ${ZARVEL_WINDOWS_QT})
if(ZARVEL_WINDOWS_QT)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained exe: no MinGW runtime DLLs to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest and the build's own test discovery run Windows programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
