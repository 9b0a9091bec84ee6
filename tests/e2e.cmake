if(TARGET zarvel AND TARGET zarvel-cli)
  add_test(NAME RealWindow.DrivenWithXdotool
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/real_window_test.sh
            $<TARGET_FILE:zarvel> $<TARGET_FILE:zarvel-cli>)
  set_tests_properties(RealWindow.DrivenWithXdotool PROPERTIES TIMEOUT 120)
endif()
