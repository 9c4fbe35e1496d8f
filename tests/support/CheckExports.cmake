# Fails unless the module's dynamic symbol table defines GetPlugIn and nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/OnlyGetPlugIn.cmake)

execute_process(COMMAND nm -D --defined-only ${MODULE} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
expect_only_GetPlugIn(${MODULE} lines "^[0-9a-f]+ [A-Za-z] ")
