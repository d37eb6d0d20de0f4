# The adapter's character generator: the 8x16 code page 437 console font from
# Debian's console-data, unpacked at configure time and compiled into the program.
set(FARBCODE_FONT_SOURCE "/usr/share/consolefonts/default8x16.psf.gz" CACHE FILEPATH
    "PSF font compiled in as the adapter's character generator")
if(NOT EXISTS "${FARBCODE_FONT_SOURCE}")
  message(FATAL_ERROR "Font ${FARBCODE_FONT_SOURCE} not found: install Debian's console-data")
endif()
set(FARBCODE_FONT_PSF "${CMAKE_BINARY_DIR}/generated/builtin_font.psf")
set(FARBCODE_FONT_CPP "${CMAKE_BINARY_DIR}/generated/builtin_font.cpp")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
execute_process(COMMAND gzip -dc "${FARBCODE_FONT_SOURCE}" OUTPUT_FILE "${FARBCODE_FONT_PSF}"
                RESULT_VARIABLE gunzip_result)
if(NOT gunzip_result EQUAL 0)
  message(FATAL_ERROR "Could not unpack ${FARBCODE_FONT_SOURCE}")
endif()
file(READ "${FARBCODE_FONT_PSF}" font_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," font_bytes "${font_hex}")
string(CONCAT font_cpp
       "// Generated from ${FARBCODE_FONT_SOURCE}; do not edit.\n"
       "#include <cstdint>\n#include <span>\n"
       "namespace pc {\nstatic const std::uint8_t kBuiltinFont[] = {${font_bytes}};\n"
       "std::span<const std::uint8_t> builtinFontPsf() { return kBuiltinFont; }\n}\n")
# Written only when it changed, so that configuring again (make run) rebuilds nothing.
file(CONFIGURE OUTPUT "${FARBCODE_FONT_CPP}" CONTENT "${font_cpp}" @ONLY)
