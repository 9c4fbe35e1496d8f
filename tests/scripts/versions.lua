-- Requests whose answer depends on the script version and the locale the program runs with.
-- The command line passes the same numbers it gave the program:
--
--     quire run --script-version V --locale SET,VARIANT,1 tests/scripts/versions.lua V SET VARIANT

local version, featureSet, variant = tonumber(arg[1]), tonumber(arg[2]), tonumber(arg[3])
assert(version and featureSet and variant, "usage: versions.lua VERSION SET VARIANT")
local strict = variant == 2 or variant == 255
local case = string.format("version %d, locale %d,%d", version, featureSet, variant)

-- Older scripts cannot set facing pages in the locales of those variants.
local doc = app.documents:add{ page_count = 2, facing_pages = false }
local ok, e = pcall(function() doc.setup.facing_pages = true end)
if strict and version < 4 then
    assert(not ok and type(e) == "table" and e.code ~= 0, case .. ": facing_pages was set")
    assert(doc.setup.facing_pages == false, case .. ": a refused facing_pages changed the document")
else
    assert(ok, case .. ": facing_pages refused: " .. tostring(e))
    assert(doc.setup.facing_pages == true, case .. ": facing_pages did not change")
end

-- In those locales a unit set on a document's view preferences also becomes the application's.
local appUnit = app.view_prefs.horizontal_unit
doc.view_prefs.horizontal_unit = appUnit == "picas" and "inches" or "picas"
local want = strict and doc.view_prefs.horizontal_unit or appUnit
assert(app.view_prefs.horizontal_unit == want,
    case .. ": the application's unit reads " .. app.view_prefs.horizontal_unit .. ", expected " .. want)

-- The feature set decides the page sizes offered.
local east = false
for _, name in ipairs(app.page_sizes) do
    east = east or name == "B5JIS"
end
assert(east == (featureSet == 1), case .. ": B5JIS offered " .. tostring(east))

print(case .. ": all cases passed")
