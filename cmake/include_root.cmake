# Every library includes headers as "folder/name.h" but sees only its own folder and
# the folders of what it links: each target gets an include root of its own in the
# build tree, holding a symbolic link named like its folder below src/ (core,
# frontend/sdl) to that folder. HEADERS, for a folder several targets share, links
# only those files of it. Libraries expose the root to what links them, programs
# keep it to themselves.
function(farbcode_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  set(source ${PROJECT_SOURCE_DIR}/src/${folder})
  # Made afresh at each configure run, so that a header taken off a list is gone;
  # removing the links never touches what they point to.
  file(REMOVE_RECURSE ${root})
  if(arg_HEADERS OR "HEADERS" IN_LIST arg_KEYWORDS_MISSING_VALUES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${arg_HEADERS})
      file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
