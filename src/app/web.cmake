# The page's module: farbcode.js and farbcode.wasm beside index.html and its script
# and stylesheet, all in one folder that a static server serves as it is.
set(FARBCODE_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(page_sources ${PROJECT_SOURCE_DIR}/src/frontend/web/page)
add_executable(farbcode ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp)
target_link_libraries(farbcode PRIVATE farbcode_core farbcode_program_run farbcode_subcommands
                                       farbcode_frontend_web farbcode_display farbcode_pc)
set_target_properties(farbcode PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FARBCODE_PAGE_DIR}
                                          SUFFIX ".js")
# Asyncify turns the program's waits into pauses of the page; its stack must hold the
# locals of the deepest call chain that waits. Nothing is downloaded: no ports.
target_link_options(farbcode PRIVATE
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
    -sINCOMING_MODULE_JS_API=onAbort,print,printErr,locateFile)

foreach(file index.html page.js page.css)
  add_custom_command(OUTPUT ${FARBCODE_PAGE_DIR}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${page_sources}/${file}
                             ${FARBCODE_PAGE_DIR}/${file}
                     DEPENDS ${page_sources}/${file})
  list(APPEND page_files ${FARBCODE_PAGE_DIR}/${file})
endforeach()
add_custom_target(farbcode_page ALL DEPENDS ${page_files})
