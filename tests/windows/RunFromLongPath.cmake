# Runs the check program from a copy of it and its libraries in a folder whose path is longer
# than the 260 characters that the system's older calls hold, under Wine.
file(REMOVE_RECURSE ${WORK})
string(REPEAT "long-folder-" 12 part)
set(dir ${WORK}/${part}/${part})
file(MAKE_DIRECTORY ${dir})
file(GLOB files ${BIN}/*.dll ${BIN}/*.exe)
file(COPY ${files} DESTINATION ${dir})
execute_process(COMMAND ${WINE} ${dir}/${PROGRAM} RESULT_VARIABLE status)
file(REMOVE_RECURSE ${WORK})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the check program failed in ${dir}: ${status}")
endif()
