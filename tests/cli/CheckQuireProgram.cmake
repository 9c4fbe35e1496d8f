# Runs the built `quire` program as a user does and checks its exit statuses and its error line.
# -DQUIRE=<program> -DWORK=<scratch folder> -DOTHER_LIBRARY=<a shared library that is no module>

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/ok.lua "assert(arg[1] == 'first' and arg[2] == '--flag')\nassert(app:undo() == nil)\napp.label = 'x'\nassert(app:undo() == 'Set label')\n")
file(WRITE ${WORK}/fails.lua "local a = 1\napp.colour = 'red'\n")
file(WRITE ${WORK}/lua_error.lua "local t = nil\nprint(t.x)\n")
file(WRITE ${WORK}/raises_table.lua "local t = {}\nerror(t)\n")
file(WRITE ${WORK}/bad_tostring.lua "local t = setmetatable({}, {__tostring = function() error('no text') end})\nerror(t)\n")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

expect_run(0 "^$" run ok.lua first --flag)
expect_run(0 "^$" run --script-version 3 --locale 0,0,1 --settings ${WORK} ok.lua first --flag)
expect_run(1 "^fails.lua:2: app has no property \"colour\"[^\n]* \\(0x7797\\)\n$" run fails.lua)
expect_run(1 "^lua_error.lua:2: [^\n]*nil[^\n]*\n$" run lua_error.lua)
# A raised value that is no text still gives where it was raised; one whose __tostring fails
# gives that failure, and neither brings the program down.
expect_run(1 "^raises_table.lua:2: \\(error object is a table value\\)\n$" run raises_table.lua)
expect_run(1 "^bad_tostring.lua:1: no text\n$" run bad_tostring.lua)
# Bad usage: one line that says what is wrong.
set(one_line "^quire: [^\n]+\n$")
expect_run(2 "${one_line}" run)
expect_run(2 "^quire: the script missing.lua does not exist\n$" run missing.lua)
expect_run(2 "^quire: the script [^\n]* is not a file\n$" run ${WORK})
expect_run(2 "${one_line}" run --script-version 6 ok.lua)
expect_run(2 "${one_line}" run --locale 1,2 ok.lua)
expect_run(2 "${one_line}" run --locale 0,256,1 ok.lua)
expect_run(2 "${one_line}" frobnicate ok.lua)
expect_run(2 "${one_line}" run --module ${WORK}/nowhere.so ok.lua)
expect_run(0 "^$" --help)
# A file that is there but is no module: a text file, another shared library.
expect_run(1 "^quire: [^\n]*fails.lua[^\n]*\n$" run --module ${WORK}/fails.lua ok.lua)
expect_run(1 "^quire: [^\n]* is not a Quire module[^\n]*\n$" run --module ${OTHER_LIBRARY} ok.lua)
