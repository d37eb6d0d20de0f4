# The program reaches the PC only through the display layer. Its libraries see the
# headers of what they link and of what those link publicly; the configuration fails
# when the machine library is among them for a program library.
function(farbcode_visible_libraries target out)
  get_target_property(direct ${target} LINK_LIBRARIES)
  set(queue ${direct})
  set(seen "")
  while(queue)
    list(POP_FRONT queue library)
    if(NOT TARGET ${library} OR library IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${library})
    get_target_property(public ${library} INTERFACE_LINK_LIBRARIES)
    foreach(next ${public})
      if(NOT next MATCHES "LINK_ONLY")  # a static library's private link: no headers
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(farbcode_check_program_libraries)
  foreach(library ${ARGN})
    farbcode_visible_libraries(${library} visible)
    if(farbcode_pc IN_LIST visible)
      message(FATAL_ERROR "${library} is a program library; it may not see the machine "
                          "(farbcode_pc), only the PC's vocabulary (farbcode_pc_interface)")
    endif()
  endforeach()
endfunction()
