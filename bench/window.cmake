# Start-up yardstick: a bare Qt window of about the editor's size
# (startup/startup_vs_bare.sh compares the two).
add_executable(zarvel_bare_window startup/bare_window.cpp)
target_link_libraries(zarvel_bare_window PRIVATE Qt6::Widgets)
