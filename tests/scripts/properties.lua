-- Preference objects and page and spread properties, set and read back through the program:
-- a value in range is kept and one undo brings the old value back; a value out of range is
-- refused with a code and leaves the old value.
--
--     quire run tests/scripts/properties.lua

local function same(a, b)
    if type(a) == "number" and type(b) == "number" then
        return math.abs(a - b) < 1e-6
    end
    return a == b
end

local doc = app.documents:add{ page_size = "A4", page_count = 3, facing_pages = true }

local levels = { { "app", app }, { "doc", doc } }

-- One row per property: its object, its name, a value it takes and one it refuses (nil when
-- every value of its type is taken).
local prefs = {
    { "setup", "page_width", 400, 20000 },
    { "setup", "page_count", 5, 0 },
    { "setup", "start_page_number", 7, 1000000 },
    { "setup", "orientation", "landscape", "sideways" },
    { "setup", "bleed_top", 9, -1 },
    { "margins", "top", 40, -5 },
    { "margins", "column_count", 3, 217 },
    { "margins", "column_gutter", 20, 2000 },
    { "guide_prefs", "view_threshold", 50, 4001 },
    { "grid_prefs", "horizontal_spacing", 12, 1001 },
    { "grid_prefs", "baseline_increment", 14, 0.5 },
    { "grid_prefs", "horizontal_subdivisions", 4, 0 },
    { "grid_prefs", "baseline_relative_to", "margin", "column" },
    { "pasteboard_prefs", "vertical_margin", 50, -1 },
    { "view_prefs", "horizontal_unit", "millimeters", "furlongs" },
    { "view_prefs", "points_per_inch", 70, 90 },
    { "view_prefs", "key_increment", 2, 101 },
    { "view_prefs", "ruler_origin", "page", "corner" },
}

-- Sets `name` on the object `get()` gives, checks the value is kept, refused values are
-- refused with a code, and one undo brings the old value back.
local function check(where, get, name, good, bad)
    local label = where .. "." .. name
    local old = get()[name]
    if bad ~= nil then
        local ok, e = pcall(function() get()[name] = bad end)
        assert(not ok, label .. ": " .. tostring(bad) .. " was accepted")
        assert(type(e) == "table" and e.code ~= nil and e.code ~= 0,
            label .. ": the refusal has no code: " .. tostring(e))
        assert(same(get()[name], old), label .. ": a refused set changed the value to " .. tostring(get()[name]))
    end
    get()[name] = good
    assert(same(get()[name], good), label .. ": reads " .. tostring(get()[name]) .. " after setting " .. tostring(good))
    app:undo()
    assert(same(get()[name], old), label .. ": undo left " .. tostring(get()[name]) .. ", not " .. tostring(old))
end

for _, row in ipairs(prefs) do
    local family, name, good, bad = row[1], row[2], row[3], row[4]
    for _, level in ipairs(levels) do
        check(level[1] .. "." .. family, function() return level[2][family] end, name, good, bad)
    end
end

-- A page's own margins.
local page = doc.pages[2]
for _, row in ipairs({
    { "top", 30, -1 },
    { "left", 25, -3 },
    { "column_count", 2, 217 },
}) do
    check("page.margins", function() return page.margins end, row[1], row[2], row[3])
end

-- Page properties.
for _, row in ipairs({
    { "optional", true, nil },
    { "resolution", 144, -1 },
    { "layout_policy", "scale", "sideways" },
    { "snapshot_blending", "linear", "sometimes" },
    { "color_label", "master", "No Such Swatch" },
}) do
    check("page", function() return page end, row[1], row[2], row[3])
end

-- Read-only page properties refuse a set with a code and keep their value.
for _, name in ipairs({ "index", "document_index", "side" }) do
    local old = page[name]
    local ok, e = pcall(function() page[name] = 1 end)
    assert(not ok and type(e) == "table" and e.code ~= 0, "page." .. name .. ": a set of a read-only property was accepted")
    assert(page[name] == old, "page." .. name .. ": a refused set changed it")
end

-- A page's name is its section's: a set is accepted and changes nothing.
local name = page.name
page.name = "Z"
assert(page.name == name, "page.name: a set changed the name to " .. tostring(page.name))

-- Spread properties.
local spread = doc.spreads[2]
for _, row in ipairs({
    { "island", true, nil },
    { "show_master_items", false, nil },
    { "page_count", 3, 0 },
}) do
    check("spread", function() return spread end, row[1], row[2], row[3])
end

print("properties: all cases passed")
