zarvel_add_test(zarvel_app_tests QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app/CaptionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/ResourcesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/StartupTest.cpp
  LIBS zarvel_app)
