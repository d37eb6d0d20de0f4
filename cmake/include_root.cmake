# Every library includes headers as "folder/name.h" but sees only its own folder's
# headers and those of what it links: each target gets an include root of its own in
# the build tree, a folder named like its folder below src/ (core, frontend/sdl) with a
# symbolic link to each header there. A target's folder is the one whose
# CMakeLists.txt declares it; a library in a folder below it (core/tables) has a root
# of its own, so linking the outer library does not reveal the inner one's headers.
# Libraries expose the root to what links them, programs keep it to themselves.
function(farbcode_include_root target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made afresh at each configure run, so that a removed header is gone; removing the
  # links never touches what they point to.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.inc)
  foreach(header ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# farbcode_library(TARGET [INTERFACE]): the library of the calling folder, built from
# every .cpp file in it (an INTERFACE library has headers only), with its include root.
function(farbcode_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERFACE" "" "")
  if(arg_INTERFACE)
    add_library(${target} INTERFACE)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target} STATIC ${sources})
  endif()
  farbcode_include_root(${target})
endfunction()
