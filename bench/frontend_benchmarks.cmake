# Benchmarks of the window and terminal frontends (included by bench/CMakeLists.txt).
if(TARGET farbcode_frontend_sdl)
  farbcode_benchmark(bench_frontend_window frontend_window_bench.cpp)
  target_link_libraries(bench_frontend_window PRIVATE farbcode_frontend_sdl)
endif()
if(TARGET farbcode_frontend_terminal)
  # The pseudo-terminal run is the one the frontend's tests use.
  farbcode_benchmark(bench_frontend_terminal frontend_terminal_bench.cpp
                     ${PROJECT_SOURCE_DIR}/tests/frontend/pty_run.cpp)
  target_include_directories(bench_frontend_terminal PRIVATE ${PROJECT_SOURCE_DIR}/tests/frontend)
  target_link_libraries(bench_frontend_terminal PRIVATE util)
  target_compile_definitions(bench_frontend_terminal PRIVATE FARBCODE_BINARY="$<TARGET_FILE:farbcode>")
  add_dependencies(bench_frontend_terminal farbcode)
endif()
