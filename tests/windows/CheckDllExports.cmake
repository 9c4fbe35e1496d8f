# Fails unless the DLL's export table names GetPlugIn and nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/../support/OnlyGetPlugIn.cmake)

execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${MODULE} has no export table")
endif()
string(SUBSTRING "${dump}" ${start} -1 table)
# The table ends at the first empty line.
string(FIND "${table}" "\n\n" end)
string(SUBSTRING "${table}" 0 ${end} table)
string(REGEX MATCHALL "\n[\t ]+\\[ *[0-9]+\\] [^\n]+" entries "${table}")
expect_only_GetPlugIn(${MODULE} entries "^\n[\t ]+\\[ *[0-9]+\\] ")
