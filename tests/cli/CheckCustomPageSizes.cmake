# A page size from the user's own file in the settings folder names the size of a new document
# made by a script run through the `quire` program; without the file the name is refused.
# -DQUIRE=<program> -DWORK=<scratch folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(SETTINGS ${WORK}/settings)

file(WRITE "${SETTINGS}/Page Sizes/New Page Sizes.xml" [[<?xml version="1.0"?>
<PageSizes>
  <PageSize><Width>100</Width><Height>100</Height></PageSize>
  <PageSize name=" " width="100" height="100"/>
  <PageSize><Name>My size</Name><Width>300</Width><Height>5in</Height></PageSize>
  <PageSize name="Half" width="300"/>
  <PageSize><Name>Post<!-- a note -->card</Name><Width>4<!-- a note -->in</Width><Height>6in</Height></PageSize>
</PageSizes>
]])
file(WRITE ${WORK}/custom.lua [[
local listed = 0
for _, name in ipairs(app.page_sizes) do
  assert(name ~= "Half", "a size without a height is listed")
  assert(name:find("%S"), "a size without a name is listed")
  if name == "My size" then listed = listed + 1 end
end
-- Once: the element without a height gives no second entry of the one before it.
assert(listed == 1, "the custom size is listed " .. listed .. " times in app.page_sizes")
local doc = app.documents:add{ page_size = "My size" }
assert(doc.setup.page_width == 300 and doc.setup.page_height == 360,
       "size: " .. doc.setup.page_width .. " x " .. doc.setup.page_height)
-- Text that a comment splits is read whole.
doc.setup.page_size = "Postcard"
assert(doc.setup.page_width == 288 and doc.setup.page_height == 432,
       "postcard: " .. doc.setup.page_width .. " x " .. doc.setup.page_height)
doc.setup.page_size = "My size"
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

# A file of 3,000 sizes: listing them, refusing a name none has and setting a size by name, and a
# change to the file is seen at once. (The time these take is measured by hand, not tested.)
set(MANY ${WORK}/many)
set(sizes "<PageSizes>\n")
foreach(i RANGE 2999)
  string(APPEND sizes "<PageSize><Name>Size ${i}</Name><Width>200</Width><Height>${i}</Height></PageSize>\n")
endforeach()
file(WRITE "${MANY}/Page Sizes/New Page Sizes.xml" "${sizes}</PageSizes>\n")
file(WRITE ${WORK}/many.lua [[
local file = arg[1] .. "/Page Sizes/New Page Sizes.xml"
local names = app.page_sizes
assert(names[#names] == "Size 2999", "last listed: " .. tostring(names[#names]))
assert(not pcall(function() app.documents:add{ page_size = "Size 3000" } end), "an unlisted name was taken")
local doc = app.documents:add{ page_size = "Size 2998" }
doc.setup.page_size = "Size 2997"
assert(doc.setup.page_height == 2997 and doc.setup.page_size == "Size 2997",
       "set by name: " .. doc.setup.page_height .. " " .. doc.setup.page_size)
-- The same length and the same moment, other bytes: the list follows the file.
local f = assert(io.open(file, "rb"))
local text = f:read("a")
f:close()
f = assert(io.open(file, "wb"))
f:write((text:gsub("Size 2999", "Last 2999")))
f:close()
names = app.page_sizes
assert(names[#names] == "Last 2999", "after the change: " .. tostring(names[#names]))
]])
execute_process(COMMAND ${QUIRE} run --settings ${MANY} many.lua ${MANY} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "many custom page sizes: status ${result}\n${err}${out}")
endif()
