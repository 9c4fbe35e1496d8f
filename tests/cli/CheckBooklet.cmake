# Runs the booklet example through the `quire` program in a scratch folder: it inserts a page
# that turns the pages after it, and says what it wrote, which must be there.
# -DQUIRE=<program> -DSCRIPT=<examples/booklet.lua> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${QUIRE} run ${SCRIPT} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "booklet: status ${result}\n${err}${out}")
endif()
if(NOT out MATCHES "page 3 went from the left to the right, with its frame \"picture 2\"")
  message(FATAL_ERROR "booklet: the inserted page did not turn the next one:\n${out}")
endif()
if(NOT out MATCHES "booklet: 9 pages")
  message(FATAL_ERROR "booklet: the page count is not reported:\n${out}")
endif()
string(REGEX MATCHALL "wrote [^\n]+" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "booklet: expected three files written:\n${out}")
endif()
foreach(line ${lines})
  string(REPLACE "wrote " "" path "${line}")
  if(NOT EXISTS ${WORK}/${path})
    message(FATAL_ERROR "booklet says it wrote ${path}, which is not there")
  endif()
endforeach()
