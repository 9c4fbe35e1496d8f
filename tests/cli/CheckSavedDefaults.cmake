# Presets made by one run of the `quire` program are there in the next run that reads the same
# settings folder, once the first has saved its defaults; nothing is written there otherwise.
# -DQUIRE=<program> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(SETTINGS ${WORK}/settings)

# The preset, and the document made from it, as both runs expect them.
file(WRITE ${WORK}/check.lua [[
local p = app.presets["Booklet"]
assert(p, "no preset Booklet")
assert(p.page_count == 6 and p.facing_pages == false and p.margin_top == 50 and p.column_count == 3)
assert(p.page_width == 420 and p.start_page_number == 3)
local doc = app.documents:add{ preset = "Booklet" }
assert(#doc.pages == 6, "pages: " .. #doc.pages)
assert(doc.setup.page_width == 420 and doc.setup.facing_pages == false)
assert(doc.margins.top == 50 and doc.margins.column_count == 3)
assert(doc.setup.start_page_number == 3)
]])
file(WRITE ${WORK}/make.lua [[
assert(#app.presets == 1)
local p = app.presets:add{}
assert(#app.presets == 2 and p.name ~= app.presets[1].name)
p.page_count = 6
p.facing_pages = false
p.page_width = 420
p.start_page_number = 3
p.margin_top = 50
p.column_count = 3
p.name = "Booklet"
dofile(arg[1])
if arg[2] == "save" then app:save_defaults() end
]])
file(WRITE ${WORK}/count.lua "assert(#app.presets == tonumber(arg[1]), #app.presets)\n")

function(run)
  execute_process(COMMAND ${QUIRE} run --settings ${SETTINGS} ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "quire run ${ARGN}: status ${result}\n${err}${out}")
  endif()
endfunction()

run(make.lua ${WORK}/check.lua)
if(EXISTS ${SETTINGS})
  message(FATAL_ERROR "a run that did not save its defaults wrote to the settings folder")
endif()
run(count.lua 1)
run(make.lua ${WORK}/check.lua save)
run(check.lua)
run(count.lua 2)

# A damaged file is refused at start-up with one line, and left as it is.
file(WRITE ${SETTINGS}/defaults.quire "not a settings file")
execute_process(COMMAND ${QUIRE} run --settings ${SETTINGS} count.lua 2 WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result ERROR_VARIABLE err)
if(result EQUAL 0 OR NOT err MATCHES "^quire: cannot read the saved defaults[^\n]*\n$")
  message(FATAL_ERROR "a damaged defaults file: status ${result}\n${err}")
endif()
file(READ ${SETTINGS}/defaults.quire kept)
if(NOT kept STREQUAL "not a settings file")
  message(FATAL_ERROR "the damaged defaults file was changed")
endif()
