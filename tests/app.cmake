zarvel_add_test(zarvel_app_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app/CaptionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/ResourcesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/StartupTest.cpp
  LIBS zarvel_app
  EDITOR)
if(NOT WIN32)
  # Senders of garbage talk to the running copy's socket.
  find_package(Qt6 REQUIRED COMPONENTS Network)
  target_link_libraries(zarvel_app_tests PRIVATE Qt6::Network)
endif()
