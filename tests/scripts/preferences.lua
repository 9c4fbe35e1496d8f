-- Every preference of every family set on the application, then a new document made plainly
-- and one made from a preset: each takes every value (the preset's set-up, margins, columns and
-- master text frame in place of the application's). Run under locales of each kind.
--
--     quire run [--locale SET,VARIANT,LANGUAGE] tests/scripts/preferences.lua PAPER
--
-- PAPER is the page size the locale starts with (Letter, or A4 where lengths are metric).

local function same(a, b)
    if type(a) == "number" and type(b) == "number" then
        return math.abs(a - b) < 1e-6
    end
    if type(a) == "table" and type(b) == "table" then
        if #a ~= #b then return false end
        for i = 1, #a do
            if not same(a[i], b[i]) then return false end
        end
        return true
    end
    return a == b
end

local function text(v)
    if type(v) == "table" then
        local parts = {}
        for i = 1, #v do parts[i] = text(v[i]) end
        return "{" .. table.concat(parts, ", ") .. "}"
    end
    return tostring(v)
end

-- The locale's paper, for the application, its default preset and a new document alike.
local paper = assert(arg[1], "give the locale's paper")
do
    local d = app.documents:add{}
    for _, row in ipairs({ { "app", app.setup }, { "preset", app.presets[1] }, { "document", d.setup } }) do
        local level, setup = table.unpack(row)
        assert(setup.page_size == paper, level .. " starts with " .. setup.page_size .. ", not " .. paper)
    end
    d:close()
end

-- A preset's binding and column direction are the locale's, which scripts do not set on it.
local localeBinding = app.setup.binding
local localeDirection = app.margins.column_direction

-- One row per preference: its family, its name and a value that the locale does not start with.
local prefs = {
    { "setup", "page_width", 500 },
    { "setup", "page_height", 700 },
    { "setup", "facing_pages", false },
    { "setup", "binding", localeBinding == "left_to_right" and "right_to_left" or "left_to_right" },
    { "setup", "page_count", 4 },
    { "setup", "start_page_number", 11 },
    { "setup", "bleed_uniform", false },
    { "setup", "bleed_top", 1 },
    { "setup", "bleed_bottom", 2 },
    { "setup", "bleed_inside", 3 },
    { "setup", "bleed_outside", 4 },
    { "setup", "slug_top", 5 },
    { "setup", "slug_bottom", 6 },
    { "setup", "slug_inside", 7 },
    { "setup", "slug_outside", 8 },
    { "setup", "allow_shuffle", false },
    { "setup", "master_text_frame", true },
    { "setup", "column_color", "Steel" },
    { "setup", "column_guides_locked", false },
    { "setup", "margin_color", "Rose" },
    { "setup", "oprb", true },
    { "setup", "suol", true },
    { "margins", "top", 40 },
    { "margins", "bottom", 41 },
    { "margins", "left", 42 },
    { "margins", "right", 43 },
    { "margins", "column_count", 3 },
    { "margins", "column_gutter", 14 },
    { "margins", "column_direction", localeDirection == "horizontal" and "vertical" or "horizontal" },
    { "guide_prefs", "in_back", true },
    { "guide_prefs", "shown", false },
    { "guide_prefs", "locked", true },
    { "guide_prefs", "view_threshold", 60 },
    { "guide_prefs", "color", "Violet" },
    { "guide_prefs", "snap", false },
    { "grid_prefs", "shown", true },
    { "grid_prefs", "in_back", false },
    { "grid_prefs", "horizontal_spacing", 33 },
    { "grid_prefs", "vertical_spacing", 34 },
    { "grid_prefs", "horizontal_subdivisions", 5 },
    { "grid_prefs", "vertical_subdivisions", 6 },
    { "grid_prefs", "color", "Rose" },
    { "grid_prefs", "snap", true },
    { "grid_prefs", "baseline_shown", true },
    { "grid_prefs", "baseline_increment", 15 },
    { "grid_prefs", "baseline_start", 30 },
    { "grid_prefs", "baseline_view_threshold", 80 },
    { "grid_prefs", "baseline_relative_to", "margin" },
    { "grid_prefs", "baseline_color", "Steel" },
    { "pasteboard_prefs", "color", "Rose" },
    { "pasteboard_prefs", "background_color", "Violet" },
    { "pasteboard_prefs", "bleed_color", "Steel" },
    { "pasteboard_prefs", "slug_color", "Cyan" },
    { "pasteboard_prefs", "flag", true },
    { "pasteboard_prefs", "vertical_margin", 100 },
    { "pasteboard_prefs", "margins", { 150, 100 } },
    { "view_prefs", "ruler_origin", "page" },
    { "view_prefs", "rulers_shown", false },
    { "view_prefs", "frame_edges_shown", false },
    { "view_prefs", "snap_zone", 9 },
    { "view_prefs", "key_increment", 2 },
    { "view_prefs", "points_per_inch", 70 },
    { "view_prefs", "horizontal_unit", "custom" },
    { "view_prefs", "horizontal_increment", 20 },
    { "view_prefs", "vertical_unit", "picas" },
    { "view_prefs", "type_unit", "pixels" },
    { "view_prefs", "text_size_unit", "picas" },
    { "view_prefs", "print_unit", "inches" },
    { "view_prefs", "stroke_unit", "millimeters" },
}

-- The application takes each value; none is what the application started with.
for _, row in ipairs(prefs) do
    local family, name, value = table.unpack(row)
    local before = app[family][name]
    assert(not same(before, value), family .. "." .. name .. " starts at " .. text(value) .. ": pick another")
    app[family][name] = value
end
local want = {}
for _, row in ipairs(prefs) do
    local family, name, value = table.unpack(row)
    local got = app[family][name]
    -- Lengths read back in the ruler units set last; only those are compared as numbers.
    if type(value) ~= "number" or family == "view_prefs" or family == "margins" and name == "column_count" then
        assert(same(got, value), "app." .. family .. "." .. name .. " is " .. text(got) .. ", not " .. text(value))
    end
    want[family .. "." .. name] = got
end

local function check(d, what, expected)
    for _, row in ipairs(prefs) do
        local family, name = table.unpack(row)
        local key = family .. "." .. name
        local got = d[family][name]
        local value = expected[key]
        if value == nil then value = want[key] end
        assert(same(got, value), what .. ": " .. key .. " is " .. text(got) .. ", not " .. text(value))
    end
end

local plain = app.documents:add{}
check(plain, "a plain document", {})
assert(#plain.pages == 4 and #plain.spreads == 4, "4 single pages")

-- A preset of its own settings: the document takes them in place of the application's.
local preset = app.presets:add{ name = "Own" }
local own = {
    { "page_width", "setup.page_width", 300 },
    { "page_height", "setup.page_height", 450 },
    { "facing_pages", "setup.facing_pages", true },
    { "page_count", "setup.page_count", 3 },
    { "start_page_number", "setup.start_page_number", 21 },
    { "bleed_uniform", "setup.bleed_uniform", false },
    { "bleed_top", "setup.bleed_top", 9 },
    { "bleed_outside", "setup.bleed_outside", 10 },
    { "slug_uniform", "setup.slug_uniform", false },
    { "slug_bottom", "setup.slug_bottom", 11 },
    { "margin_top", "margins.top", 20 },
    { "margin_bottom", "margins.bottom", 21 },
    { "margin_left", "margins.left", 22 },
    { "margin_right", "margins.right", 23 },
    { "column_count", "margins.column_count", 2 },
    { "column_gutter", "margins.column_gutter", 9 },
    { "master_text_frame", "setup.master_text_frame", false },
}
local expected = { ["setup.binding"] = localeBinding, ["margins.column_direction"] = localeDirection }
for _, row in ipairs(own) do
    local name, key, value = table.unpack(row)
    preset[name] = value
    expected[key] = preset[name]
end
-- The preset's other sides are its own too.
for _, key in ipairs({ "bleed_bottom", "bleed_inside", "slug_top", "slug_inside", "slug_outside" }) do
    expected["setup." .. key] = preset[key]
end
local fromPreset = app.documents:add{ preset = "Own" }
check(fromPreset, "a document from a preset", expected)
assert(#fromPreset.pages == 3, "the preset's page count")

-- The default binding is the one the locale starts documents with, on every level.
for _, row in ipairs({ { "app", app.setup }, { "document", plain.setup } }) do
    local level, setup = table.unpack(row)
    setup.binding = localeBinding == "left_to_right" and "right_to_left" or "left_to_right"
    setup.binding = "default"
    assert(setup.binding == localeBinding, level .. ": the default binding is " .. setup.binding)
end
