# A page size from the user's own file in the settings folder names the size of a new document
# made by a script run through the `quire` program; without the file the name is refused.
# -DQUIRE=<program> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(SETTINGS ${WORK}/settings)

file(WRITE "${SETTINGS}/Page Sizes/New Page Sizes.xml" [[<?xml version="1.0"?>
<PageSizes>
  <PageSize><Name>My size</Name><Width>300</Width><Height>5in</Height></PageSize>
</PageSizes>
]])
file(WRITE ${WORK}/custom.lua [[
local listed = false
for _, name in ipairs(app.page_sizes) do listed = listed or name == "My size" end
assert(listed, "the custom size is not among app.page_sizes")
local doc = app.documents:add{ page_size = "My size" }
assert(doc.setup.page_width == 300 and doc.setup.page_height == 360,
       "size: " .. doc.setup.page_width .. " x " .. doc.setup.page_height)
-- The pages themselves are that size: the file's sizes are at 72 pixels per inch.
local bounds = doc.pages[1].bounds
assert(bounds[3] == 360 and bounds[4] == 300, "page: " .. bounds[4] .. " x " .. bounds[3])
]])
file(WRITE ${WORK}/add.lua "app.documents:add{ page_size = 'My size' }\n")

execute_process(COMMAND ${QUIRE} run --settings ${SETTINGS} custom.lua WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a custom page size: status ${result}\n${err}${out}")
endif()

# Another settings folder has no such size.
execute_process(COMMAND ${QUIRE} run --settings ${WORK}/empty add.lua WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result ERROR_VARIABLE err)
if(result EQUAL 0 OR NOT err MATCHES "no page size is called \"My size\"")
  message(FATAL_ERROR "a size of no file was accepted: status ${result}\n${err}")
endif()
