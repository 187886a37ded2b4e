# SPDX-License-Identifier: GPL-3.0-or-later
# The game program refuses to start without a display, and without its pictures, each time with
# one line of its own on standard error and a failing exit status; a missing picture is named
# inside the asset tree the game chose.
#   cmake -DGAME=<program> -DTREE=<generated asset tree> -DWORK_DIR=<scratch folder>
#         -P program_start_test.cmake

function(expect_refusal description expected_text)
  execute_process(COMMAND ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 60)
  if(status EQUAL 0)
    message(FATAL_ERROR "${description}: the game exited with status 0")
  endif()
  # Qt may warn about the environment on lines of its own; the game's report is one line.
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" expected_pattern "${expected_text}")
  if(NOT errors MATCHES "(^|\n)kelvory-poker: [^\n]*${expected_pattern}[^\n]*\n")
    message(FATAL_ERROR "${description}: expected a line with '${expected_text}', got:\n${errors}")
  endif()
endfunction()

# A copy of the program in a folder whose only asset is an empty card folder, so the asset tree
# is looked up there and nowhere else.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/Cards ${WORK_DIR}/config)
file(COPY ${GAME} DESTINATION ${WORK_DIR})
get_filename_component(program ${GAME} NAME)

expect_refusal("without a display" "no display"
  ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
  ${WORK_DIR}/${program})

expect_refusal("without pictures" "Interface/background.ppm"
  ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${WORK_DIR}/config
  ${WORK_DIR}/${program})

# A copy of the program beside a tree without its card folder, started from a folder without any
# tree: the tree beside the program is chosen, and the missing card file is named inside it.
file(MAKE_DIRECTORY ${WORK_DIR}/bin ${WORK_DIR}/elsewhere)
file(COPY ${GAME} ${TREE}/Interface ${TREE}/buttons DESTINATION ${WORK_DIR}/bin)
expect_refusal("without the card folder" "${WORK_DIR}/bin/Cards/"
  ${CMAKE_COMMAND} -E chdir ${WORK_DIR}/elsewhere
  ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${WORK_DIR}/config
  ${WORK_DIR}/bin/${program})
