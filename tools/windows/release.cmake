# `cmake --build build-windows --target windows-zip`: the archive a player unpacks beside
# WA.exe. Stripped programs, a read-me, and the licences of what is linked in.
set(zip ${CMAKE_BINARY_DIR}/zarvel-${PROJECT_VERSION}-windows-x64.zip)
set(stage ${CMAKE_BINARY_DIR}/release)
set(ZARVEL_VERSION ${PROJECT_VERSION})
set(ZARVEL_QT_VERSION ${Qt6_VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ReadMe.txt ${CMAKE_BINARY_DIR}/Zarvel-ReadMe.txt @ONLY)
set(font_licence /usr/share/doc/fonts-liberation2/copyright)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Zarvel-Licences/Liberation-fonts
  COMMAND ${CMAKE_STRIP} -o ${stage}/zarvel.exe $<TARGET_FILE:zarvel>
  COMMAND ${CMAKE_STRIP} -o ${stage}/zarvel-cli.exe $<TARGET_FILE:zarvel-cli>
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/Zarvel-ReadMe.txt ${stage}/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZARVEL_WINDOWS_QT}/licenses ${stage}/Zarvel-Licences/Qt
  COMMAND ${CMAKE_COMMAND} -E copy ${font_licence} ${stage}/Zarvel-Licences/Liberation-fonts/COPYRIGHT.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
          zarvel.exe zarvel-cli.exe Zarvel-ReadMe.txt Zarvel-Licences
  DEPENDS zarvel zarvel-cli ${CMAKE_BINARY_DIR}/Zarvel-ReadMe.txt
  COMMENT "Packing ${zip}"
  VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${zip})
