# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Keeps of one of Qt's own translations only the contexts whose texts the editor can show
# (dialog buttons, key names, the line edit's menu, the file and message dialogs, what a
# screen reader hears): all of qtbase_de.qm is a fifth of a megabyte, mostly printing,
# networking and databases.
#   cmake -DLCONVERT=... -DINPUT=qtbase_xx.qm -DOUTPUT=qtbase_xx.qm -P TrimQtTranslation.cmake
cmake_minimum_required(VERSION 3.25)

set(kept_contexts
  CloseButton QAbstractFileIconProvider QAbstractSpinBox QAccessibleActionInterface
  QApplication QComboBox QDialog QDialogButtonBox QFile QFileDevice QFileDialog
  QFileSystemModel QGnomeTheme QGuiApplication QInputDialog QIODevice QLineEdit QMessageBox
  QPlatformTheme QSaveFile QScrollBar QShortcut QSpiAccessibleBridge QStandardPaths QTabBar
  QUnicodeControlCharacterMenu QWhatsThisAction QWidget QWidgetTextControl)

foreach(variable LCONVERT INPUT OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "TrimQtTranslation.cmake needs -D${variable}=...")
  endif()
endforeach()

set(whole ${OUTPUT}.whole.ts)
set(trimmed ${OUTPUT}.ts)
execute_process(COMMAND ${LCONVERT} -i ${INPUT} -o ${whole} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lconvert could not read ${INPUT}")
endif()
file(READ ${whole} text)

# One list item per context. The text's own semicolons (every XML entity ends in one) and
# brackets, which would bend the list apart, are parked on control characters that XML cannot
# hold, and come back at the end.
string(ASCII 28 semicolon)
string(ASCII 29 opening)
string(ASCII 30 closing)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "[" "${opening}" text "${text}")
string(REPLACE "]" "${closing}" text "${text}")
string(REPLACE "</TS>" "" text "${text}")
string(REPLACE "<context>" ";<context>" text "${text}")
set(out "")
set(found "")
foreach(part IN LISTS text)
  if(part MATCHES "^<context>[ \t\r\n]*<name>([^<]*)</name>")
    if(CMAKE_MATCH_1 IN_LIST kept_contexts)
      string(APPEND out "${part}")
      list(APPEND found ${CMAKE_MATCH_1})
    endif()
  else()
    string(APPEND out "${part}")
  endif()
endforeach()
# A Qt that renames these contexts would leave the buttons in English without a word.
foreach(needed QPlatformTheme QShortcut QLineEdit QMessageBox)
  if(NOT needed IN_LIST found)
    message(FATAL_ERROR "${INPUT} has no context ${needed}")
  endif()
endforeach()
string(APPEND out "</TS>\n")
string(REPLACE "${semicolon}" ";" out "${out}")
string(REPLACE "${opening}" "[" out "${out}")
string(REPLACE "${closing}" "]" out "${out}")
file(WRITE ${trimmed} "${out}")

execute_process(COMMAND ${LCONVERT} -i ${trimmed} -o ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lconvert could not write ${OUTPUT}")
endif()
file(REMOVE ${whole} ${trimmed})
