# Debian's build flags, as dpkg-buildflags gives them with every hardening feature
# (stack protector, fortified functions, read-only relocations bound at start-up),
# for the trees whose binary is installed or packaged. The compiler's own sanitizer
# and fuzzing builds go without them.
option(FARBCODE_DEBIAN_BUILD_FLAGS "Build with the flags of dpkg-buildflags" OFF)
if(FARBCODE_DEBIAN_BUILD_FLAGS)
  find_program(FARBCODE_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT FARBCODE_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "FARBCODE_DEBIAN_BUILD_FLAGS needs dpkg-buildflags "
                        "(Debian package dpkg-dev)")
  endif()
  # The project compiles C++ alone: CFLAGS have no file to go to.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${FARBCODE_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
    # The build type chooses optimisation and debug information, not the distribution.
    list(FILTER debian_${kind} EXCLUDE REGEX "^-(O.*|g)$")
  endforeach()
  add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
  add_link_options(${debian_LDFLAGS})
endif()
