# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# `cmake --build build-windows --target windows-zip`: the archive a player unpacks beside
# WA.exe. Stripped programs, a read-me, Zarvel's licence and the licences of what is linked
# in; beside it zarvel-VERSION-source.tar.gz, the source of the commit it was built from,
# which the read-me names (see source-archive.cmake: none from a tree with changes).
set(zip ${CMAKE_BINARY_DIR}/zarvel-${PROJECT_VERSION}-windows-x64.zip)
set(source_archive ${CMAKE_BINARY_DIR}/zarvel-${PROJECT_VERSION}-source.tar.gz)
set(readme ${CMAKE_BINARY_DIR}/Zarvel-ReadMe.txt)
set(stage ${CMAKE_BINARY_DIR}/release)
find_package(Git)
# At every build, as the work tree may change without CMake knowing.
add_custom_target(windows-source ALL
  COMMAND ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DVERSION=${PROJECT_VERSION} -DQT_VERSION=${Qt6_VERSION}
          -DREADME_IN=${CMAKE_CURRENT_LIST_DIR}/ReadMe.txt -DREADME_OUT=${readme}
          -DARCHIVE=${source_archive} -DSTAMP=${CMAKE_BINARY_DIR}/CMakeFiles/zarvel-source.commit
          -P ${CMAKE_CURRENT_LIST_DIR}/source-archive.cmake
  BYPRODUCTS ${readme} ${source_archive}
  COMMENT "Checking the source archive and the read-me"
  VERBATIM)
set(font_licence /usr/share/doc/fonts-liberation2/copyright)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Zarvel-Licences/Liberation-fonts
          ${stage}/Zarvel-Licences/Zarvel
  COMMAND ${CMAKE_STRIP} -o ${stage}/zarvel.exe $<TARGET_FILE:zarvel>
  COMMAND ${CMAKE_STRIP} -o ${stage}/zarvel-cli.exe $<TARGET_FILE:zarvel-cli>
  COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${stage}/
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE
          ${stage}/Zarvel-Licences/Zarvel/COPYING.txt
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZARVEL_WINDOWS_QT}/licenses ${stage}/Zarvel-Licences/Qt
  COMMAND ${CMAKE_COMMAND} -E copy ${font_licence} ${stage}/Zarvel-Licences/Liberation-fonts/COPYRIGHT.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
          zarvel.exe zarvel-cli.exe Zarvel-ReadMe.txt Zarvel-Licences
  DEPENDS zarvel zarvel-cli ${readme} ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Packing ${zip}"
  VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${zip})
