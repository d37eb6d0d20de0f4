# Benchmarks of the window and terminal frontends (included by bench/CMakeLists.txt).
if(TARGET farbcode_frontend_sdl)
  farbcode_benchmark(bench_frontend_window frontend_window_bench.cpp)
  target_link_libraries(bench_frontend_window PRIVATE farbcode_frontend_sdl)
endif()
if(TARGET farbcode_frontend_terminal)
  # The pseudo-terminal run is the one the frontend's tests use.
  # It checks its steps as the tests do, and starts its children through their support,
  # which the bench build does not have otherwise.
  find_package(GTest REQUIRED)
  if(NOT TARGET farbcode_test_support)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support ${CMAKE_BINARY_DIR}/tests/support)
  endif()
  farbcode_benchmark(bench_frontend_terminal frontend_terminal_bench.cpp
                     ${PROJECT_SOURCE_DIR}/tests/frontend/pty_run.cpp
                     ${PROJECT_SOURCE_DIR}/tests/frontend/process_watch.cpp)
  target_include_directories(bench_frontend_terminal PRIVATE ${PROJECT_SOURCE_DIR}/tests/frontend)
  target_link_libraries(bench_frontend_terminal PRIVATE farbcode_test_support GTest::gtest util)
  target_compile_definitions(bench_frontend_terminal PRIVATE FARBCODE_BINARY="$<TARGET_FILE:farbcode>")
  add_dependencies(bench_frontend_terminal farbcode)
endif()
