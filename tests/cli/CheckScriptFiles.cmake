# Runs `quire` on scripts that make, save and open documents, as a user does: a file that is no
# document and a path that cannot be written each give one line and status 1, and leave no file.
# The locale of the command line decides the application's page sizes.
# -DQUIRE=<program> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/text.quire "not a document\n")
file(WRITE ${WORK}/roundtrip.lua "local d = app.documents:add{page_size = 'A5'}\nd:save('a.quire')\nlocal e = app:open('a.quire')\nassert(#app.documents == 2)\ne:save('b.quire')\n")
file(WRITE ${WORK}/not_a_document.lua "local d = app:open('text.quire')\n")
file(WRITE ${WORK}/unwritable.lua "local d = app.documents:add{}\nd:save('no/such/folder/c.quire')\n")
file(WRITE ${WORK}/locale.lua "local east = false\nfor _, name in ipairs(app.page_sizes) do east = east or name == 'B5JIS' end\nassert(east == (arg[1] == 'east'), 'the locale decides the page sizes')\n")
file(WRITE ${WORK}/bad_option.lua "app.documents:add{page_size = 'Napkin'}\n")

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

expect_run(0 "^$" run locale.lua west)
expect_run(0 "^$" run --locale 1,0,1 locale.lua east)
expect_run(0 "^$" run roundtrip.lua)
foreach(saved a.quire b.quire)
  if(NOT EXISTS ${WORK}/${saved})
    message(FATAL_ERROR "roundtrip.lua left no ${saved}")
  endif()
endforeach()
expect_run(1 "^not_a_document.lua:1: [^\n]*text.quire[^\n]* \\(0x[0-9a-f]+\\)\n$" run not_a_document.lua)
expect_run(1 "^unwritable.lua:2: [^\n]*c.quire[^\n]* \\(0x[0-9a-f]+\\)\n$" run unwritable.lua)
expect_run(1 "^bad_option.lua:1: [^\n]*Napkin[^\n]* \\(0x7711\\)\n$" run bad_option.lua)
file(GLOB left RELATIVE ${WORK} ${WORK}/no ${WORK}/.*quire*)
if(left)
  message(FATAL_ERROR "a failed save left files behind: ${left}")
endif()
