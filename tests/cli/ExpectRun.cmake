# expect_run(status pattern ARG...): runs `${QUIRE} ARG...` in ${WORK} and fails unless it exits
# with that status and its standard error matches the pattern.

function(expect_run status pattern)
  execute_process(COMMAND ${QUIRE} ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT result EQUAL status)
    message(FATAL_ERROR "quire ${ARGN}: status ${result}, expected ${status}\n${err}${out}")
  endif()
  if(NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "quire ${ARGN}: standard error does not match '${pattern}':\n${err}")
  endif()
endfunction()
