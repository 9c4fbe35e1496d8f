-- Preference objects and page, spread and frame properties, set and read back through the
-- program: a value in range is kept and one undo brings the old value back; a value out of
-- range is refused with a code and leaves the old value. List-valued properties come last.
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

-- Sets `name` on the object `get()` gives to a value other than its own, checks the value is
-- kept, refused values are refused with a code, and one undo brings the old value back.
local function check(where, get, name, good, bad)
    local label = where .. "." .. name
    local old = get()[name]
    assert(not same(old, good), label .. ": " .. tostring(good) .. " is its value already, so a set that did nothing would pass")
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
    { "color_label", "none", "No Such Swatch" },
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

-- List-valued properties. A list that is taken reads back as the object keeps it; every list
-- refused after it is refused with a code and leaves the whole document as it was; then one
-- undo takes the first set back, so that no refusal left a step of its own.
local function show(v)
    if type(v) == "number" then
        return string.format("%.9g", v)
    elseif type(v) ~= "table" then
        return tostring(v)
    end
    local items = {}
    for i, item in ipairs(v) do
        items[i] = show(item)
    end
    return "{" .. table.concat(items, ", ") .. "}"
end

local frame = page.frames:add{ bounds = { 36, 36, 100, 200 } }

-- Everything the list properties below can reach.
local function state()
    local parts = {}
    local function add(v) parts[#parts + 1] = show(v) end
    for i = 1, #doc.spreads do
        local s = doc.spreads[i]
        add(s.transform)
        for j = 1, #s.pages do
            local p = s.pages[j]
            add(p.geometric_bounds)
            add(p.transform)
            add(p.margins.column_positions)
        end
    end
    add(doc.pasteboard_prefs.margins)
    add(app.pasteboard_prefs.margins)
    add(frame.bounds)
    add(frame.horizontal_constraint)
    add(frame.vertical_constraint)
    return table.concat(parts, " ")
end

local function near(a, b) return math.abs(a - b) < 1e-6 end
local function equal(expected)
    return function(v) return show(v) == show(expected) end
end
local function scaledByHalf(v)
    return #v == 6 and near(v[1], 0.5) and near(v[2], 0) and near(v[3], 0) and near(v[4], 0.5)
end

local g, t, st = page.geometric_bounds, page.transform, spread.transform
local inf, nan = 1 / 0, 0 / 0
-- Each row: the object, its property, a list it takes, what the read-back keeps, and values it
-- refuses.
local lists = {
    -- The spread places the page: the size given is kept, the position is the spread's.
    { "page", function() return page end, "geometric_bounds", { g[1], g[2], g[1] + 500, g[2] + 400 },
        function(v) return #v == 4 and near(v[3] - v[1], 500) and near(v[4] - v[2], 400) end,
        { { 0, 0, 100 }, { 0, 0, 100, 100, 5 }, { 0, 0, 100, inf }, { 0, 0, nan, 100 }, { 0, 0, 0.5, 100 },
            { 0, 0, 20000, 100 }, { 100, 100, 0, 0 }, { 0, 0, 100, "x" }, 5 } },
    -- The spread arranges its pages: the scale is kept.
    { "page", function() return page end, "transform", { 0.5, 0, 0, 0.5, t[5], t[6] }, scaledByHalf,
        { { 1, 0, 0, 1, 10 }, { 1, 0, 0, 1, 10, 20, 30 }, { 1, 0, 0, 1, nan, 0 }, { 1, 0, 0, 1, 0, inf },
            { 1, 2, 2, 4, 0, 0 }, { 0, 0, 0, 0, 0, 0 }, { 1e300, 0, 0, 1e300, 0, 0 }, { 1, 0, 0, 1, 0, "x" }, 5 } },
    -- The spreads are stacked again: the scale is kept.
    { "spread", function() return spread end, "transform", { 0.5, 0, 0, 0.5, st[5], st[6] }, scaledByHalf,
        { { 1, 0, 0, 1 }, { 1, 0, 0, 1, 0, 0, 0 }, { 1, 0, 0, 1, inf, 0 }, { 1, 2, 2, 4, 0, 0 },
            { 0, 0, 0, 0, 0, 0 }, { 1, 0, 0, 1, 0, "x" } } },
    { "page.margins", function() return page.margins end, "column_positions", { 0, 100, 120, 200 },
        equal({ 0, 100, 120, 200 }),
        { { 0, 100, 120 }, { 0, 100, 90, 200 }, {}, { 0, inf }, { 0, "x" }, 5 } },
    { "doc.pasteboard_prefs", function() return doc.pasteboard_prefs end, "margins", { 100, 50 },
        equal({ 100, 50 }), { { 100, -5 }, { 100, 50, 3 }, { 100 }, { inf, 5 }, { nan, 5 }, "x" } },
    -- One length is the vertical margin; the horizontal one then stands for the page's width.
    { "app.pasteboard_prefs", function() return app.pasteboard_prefs end, "margins", 30, equal({ -1, 30 }),
        { { 100, -5 }, { 100, 50, 3 }, { 100 }, { inf, 5 }, "x" } },
    { "frame", function() return frame end, "bounds", { 40, 40, 120, 220 }, equal({ 40, 40, 120, 220 }),
        { { 40, 40, 120 }, { 40, 40, 120, inf }, { 40, 40, 20, 220 }, { 40, 40, 120, "x" }, 5 } },
    { "frame", function() return frame end, "horizontal_constraint", { "pin_start", "fixed_size" },
        equal({ "pin_start", "fixed_size" }),
        { { "pin_start", "fixed_size", "pin_end" }, { "sideways" }, "pin_start" } },
}

for _, row in ipairs(lists) do
    local where, get, name, good, kept, bads = table.unpack(row)
    local label = where .. "." .. name
    local before = state()
    get()[name] = good
    assert(kept(get()[name]), label .. ": reads " .. show(get()[name]) .. " after setting " .. show(good))
    local after = state()
    assert(after ~= before, label .. ": the set changed nothing the document shows")
    for _, bad in ipairs(bads) do
        local ok, e = pcall(function() get()[name] = bad end)
        assert(not ok, label .. ": " .. show(bad) .. " was accepted")
        assert(type(e) == "table" and e.code ~= nil and e.code ~= 0,
            label .. ": the refusal of " .. show(bad) .. " has no code: " .. tostring(e))
        assert(state() == after, label .. ": the refused " .. show(bad) .. " changed the document")
    end
    app:undo()
    assert(state() == before, label .. ": one undo did not bring the document back")
end

-- Read-only lists refuse a set with a code and change nothing.
for _, row in ipairs({ { "bounds", { 0, 0, 100, 100 } }, { "numbering", page.numbering } }) do
    local name, value = row[1], row[2]
    local before = state()
    local ok, e = pcall(function() page[name] = value end)
    assert(not ok and type(e) == "table" and e.code ~= 0, "page." .. name .. ": a set of a read-only list was accepted")
    assert(state() == before, "page." .. name .. ": a refused set changed the document")
end

print("properties: all cases passed")
