# Runs `quire` on scripts that make, save and open documents, as a user does: a file that is no
# document, a path that cannot be saved or drawn to and a picture too large to make each give one
# line and status 1, and leave no file.
# The locale of the command line decides the application's page sizes.
# -DQUIRE=<program> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/text.quire "not a document\n")
file(WRITE ${WORK}/roundtrip.lua "local d = app.documents:add{page_size = 'A5'}\nd:save('a.quire')\nlocal e = app:open('a.quire')\nassert(#app.documents == 2)\ne:save('b.quire')\n")
file(WRITE ${WORK}/not_a_document.lua "local d = app:open('text.quire')\n")
file(WRITE ${WORK}/unwritable.lua "local d = app.documents:add{}\nd:save('no/such/folder/c.quire')\n")
file(WRITE ${WORK}/locale.lua "local east = false\nfor _, name in ipairs(app.page_sizes) do east = east or name == 'B5JIS' end\nassert(east == (arg[1] == 'east'), 'the locale decides the page sizes')\n")
file(WRITE ${WORK}/undrawable.lua "local d = app.documents:add{page_count = 3}\nd:draw('no/such/folder/d.pdf')\n")
file(MAKE_DIRECTORY ${WORK}/taken.png)
file(WRITE ${WORK}/taken.lua "local d = app.documents:add{}\nd.spreads[1]:draw('taken.png')\n")
file(WRITE ${WORK}/too_large.lua "local d = app.documents:add{page_size = 'A5'}\nd.spreads[1]:draw('big.png', {zoom = 1000})\n")
file(WRITE ${WORK}/uncountable.lua "local d = app.documents:add{page_size = 'A5'}\nd.spreads[1]:draw('big.png', {zoom = 1e300})\n")
file(WRITE ${WORK}/drawn.lua "local d = app.documents:add{page_size = 'A5', page_count = 3}\nd.spreads[2]:draw('spread.png')\nd:draw('all.pdf')\n")
file(WRITE ${WORK}/bad_option.lua "app.documents:add{page_size = 'Napkin'}\n")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

# expect_files(script FILE...): the script left each of the files in ${WORK}.
function(expect_files script)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${WORK}/${file})
      message(FATAL_ERROR "${script} left no ${file}")
    endif()
  endforeach()
endfunction()

expect_run(0 "^$" run locale.lua west)
expect_run(0 "^$" run --locale 1,0,1 locale.lua east)
expect_run(0 "^$" run roundtrip.lua)
expect_files(roundtrip.lua a.quire b.quire)
expect_run(1 "^not_a_document.lua:1: [^\n]*text.quire[^\n]* \\(0x[0-9a-f]+\\)\n$" run not_a_document.lua)
expect_run(1 "^unwritable.lua:2: [^\n]*c.quire[^\n]* \\(0x[0-9a-f]+\\)\n$" run unwritable.lua)
expect_run(1 "^undrawable.lua:2: document.draw failed: Cannot write \"no/such/folder/d.pdf\": the folder \"no/such/folder\" does not exist; give a path in a folder that exists\\. \\(0x0001\\)\n$" run undrawable.lua)
expect_run(1 "^taken.lua:2: spread.draw failed: [^\n]*taken.png[^\n]* \\(0x[0-9a-f]+\\)\n$" run taken.lua)
expect_run(0 "^$" run drawn.lua)
expect_files(drawn.lua spread.png all.pdf)
expect_run(1 "^too_large.lua:2: spread.draw failed: A picture of [0-9]+ x [0-9]+ pixels is too large to make [^\n]*: use a lower zoom\\. \\(0x0001\\)\n$" run too_large.lua)
# A zoom so large that the picture's sides are no whole numbers says so, not a negative count.
expect_run(1 "^uncountable.lua:2: spread.draw failed: A picture of more than 10\\^15 x more than 10\\^15 pixels is too large to make [^\n]*: use a lower zoom\\. \\(0x0001\\)\n$" run uncountable.lua)
expect_run(1 "^bad_option.lua:1: document.page_size got a value of the wrong kind: no page size is called \"Napkin\"; give a page size's name such as \"Letter\" \\(app.page_sizes lists them\\)\\. \\(0x770d\\)\n$" run bad_option.lua)
file(GLOB left RELATIVE ${WORK} ${WORK}/no ${WORK}/.*quire* ${WORK}/big.png ${WORK}/.*png* ${WORK}/.*pdf*
     ${WORK}/taken.png/*)
if(left)
  message(FATAL_ERROR "a failed save left files behind: ${left}")
endif()
