# Every library includes headers as "folder/name.h" but sees only its own folder and
# the folders of what it links: each target gets an include root of its own in the
# build tree, holding a symbolic link named like its folder below src/ (core,
# frontend/sdl) to that folder. A target's folder is the one whose CMakeLists.txt
# declares it. Libraries expose the root to what links them, programs keep it to
# themselves.
function(farbcode_include_root target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made afresh at each configure run; removing the link never touches the folder.
  file(REMOVE_RECURSE ${root})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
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
