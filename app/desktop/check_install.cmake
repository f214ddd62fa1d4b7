# Installs the build into PREFIX and checks that the program and its desktop
# entry are there, the entry starting the installed program by name.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${output}")
endif()
foreach(installed bin/orrelin share/applications/orrelin.desktop)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/orrelin.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=orrelin %F")
  message(FATAL_ERROR "the desktop entry starts '${exec}'")
endif()
file(REMOVE_RECURSE ${PREFIX})
