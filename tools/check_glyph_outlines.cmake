# Runs the glyph outline maker on FONT and compares its output with TABLE;
# skipped when the font is absent.
if(NOT EXISTS "${FONT}")
  message("${FONT} absent: the glyph table is not checked")
  return()
endif()
execute_process(COMMAND "${MAKER}" "${FONT}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_glyph_outlines failed on ${FONT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}" "${TABLE}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${TABLE} is not what make_glyph_outlines makes of ${FONT}: run it again")
endif()
