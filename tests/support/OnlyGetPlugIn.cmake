# expect_only_GetPlugIn(module list_name prefix): each entry of the list named list_name names
# one exported symbol after a part that matches the regular expression prefix; fails unless the
# module exports GetPlugIn and nothing else.

function(expect_only_GetPlugIn module list_name prefix)
  set(exported "")
  foreach(entry IN LISTS ${list_name})
    string(REGEX REPLACE "${prefix}" "" name "${entry}")
    list(APPEND exported ${name})
  endforeach()
  if(NOT exported STREQUAL "GetPlugIn")
    message(FATAL_ERROR "${module} exports: ${exported}")
  endif()
endfunction()
