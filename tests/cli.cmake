zarvel_add_test(zarvel_cli_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cli/ArgumentsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/GenerateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/FileCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/ShowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/ProgramFolderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cli/BinaryTest.cpp
  LIBS zarvel_cli_lib)
target_compile_definitions(zarvel_cli_tests PRIVATE ZARVEL_CLI_PATH="$<TARGET_FILE:zarvel-cli>")
add_dependencies(zarvel_cli_tests zarvel-cli)
