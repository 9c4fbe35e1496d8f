-- New documents through app.documents:add: a value a document refuses when it is set on it is
-- refused when a new document is made with it, with the same code and blaming the name given;
-- every document that is made saves and opens again with what it was given.
--
--     quire run tests/scripts/new_documents.lua FOLDER

local folder = assert(arg[1], "give a folder for the saved documents")

local function near(a, b)
    return math.abs(a - b) < 1e-6
end

local function refusal(f)
    local ok, e = pcall(f)
    assert(not ok, "taken")
    return e
end

-- A5 is 419.53 pt wide and 595.28 pt high.
local a5 = { width = 148 / 25.4 * 72, height = 210 / 25.4 * 72 }

-- Each row: the options of the new document, then the same value set on a document of the
-- options before it (its object, name and value), which is refused too; the name the refusal
-- of the new document blames.
local refused = {
    { { column_count = 217 }, "margins", "column_count", 217, "column_count" },
    { { column_count = 0 }, "margins", "column_count", 0, "column_count" },
    { { column_gutter = 2000 }, "margins", "column_gutter", 2000, "column_gutter" },
    { { column_gutter = -1 }, "margins", "column_gutter", -1, "column_gutter" },
    { { page_size = "A77" }, "setup", "page_size", "A77", "page_size" },
    { { page_size = "A5", margin_top = "300mm" }, "margins", "top", "300mm", "margin_top" },
    { { page_size = "A5", margin_bottom = 560 }, "margins", "bottom", 560, "margin_bottom" },
    { { margin_left = -1 }, "margins", "left", -1, "margin_left" },
    { { page_count = 0 }, "setup", "page_count", 0, "page_count" },
    { { page_count = 10000 }, "setup", "page_count", 10000, "page_count" },
    { { start_page_number = 1000000 }, "setup", "start_page_number", 1000000, "start_page_number" },
    { { page_width = 20000 }, "setup", "page_width", 20000, "page_width" },
    { { page_height = 0.5 }, "setup", "page_height", 0.5, "page_height" },
    -- A page too low for the margins it takes blames the height given, not the margins.
    { { page_height = 60 }, "setup", "page_height", 60, "page_height" },
    { { bleed_outside = -2 }, "setup", "bleed_outside", -2, "bleed_outside" },
    { { slug_bottom = -2 }, "setup", "slug_bottom", -2, "slug_bottom" },
    { { bleed_top = 1e300 }, "setup", "bleed_top", 1e300, "bleed_top" },
    { { slug_inside = 15553 }, "setup", "slug_inside", 15553, "slug_inside" },
}
local before = #app.documents
for _, row in ipairs(refused) do
    local options, object, name, value, blamed = table.unpack(row)
    local e = refusal(function() app.documents:add(options) end)
    local d = app.documents:add{ page_size = name ~= "page_size" and options.page_size or nil }
    local onDocument = refusal(function() d[object][name] = value end)
    d:close()
    assert(e.code == onDocument.code, blamed .. ": " .. tostring(e) .. " / " .. tostring(onDocument))
    assert(tostring(e):find("document." .. blamed .. " ", 1, true), tostring(e))
    -- The same value on top of a preset is refused alike.
    local withPreset = { preset = app.presets[1].name }
    for k, v in pairs(options) do withPreset[k] = v end
    local fromPreset = refusal(function() app.documents:add(withPreset) end)
    assert(fromPreset.code == e.code and tostring(fromPreset) == tostring(e), tostring(fromPreset))
end
-- A page narrower than its side margins plus the smallest page is refused as a document's
-- page width set to it is.
do
    local e = refusal(function() app.documents:add{ page_size = "A5", margin_left = 300, margin_right = 300 } end)
    local d = app.documents:add{ page_size = "A5" }
    d.margins.left, d.margins.right = 300, 300
    local onDocument = refusal(function() d.setup.page_width = d.setup.page_width end)
    d:close()
    assert(e.code == onDocument.code and tostring(e):find("document.page_width ", 1, true), tostring(e))
end
-- Names of the preference objects that a new document does not take are refused, not dropped.
for name, value in pairs({ allow_shuffle = false, reshuffle_spreads = true, column_color = "Black",
    margin_color = "Black", column_guides_locked = true, oprb = true, suol = true, name = "N",
    column_positions = { 0, 10 } }) do
    local e = refusal(function() app.documents:add{ [name] = value } end)
    assert(e.code == 0x7797 and tostring(e):find('has no parameter "' .. name .. '"', 1, true), tostring(e))
end
assert(#app.documents == before, "a refused document is not made")

-- Documents at the edges of their limits, and with settings of their own, save and open again
-- as they were made.
local made = {
    { { column_count = 216, column_gutter = 1440 }, { margins = { column_count = 216, column_gutter = 1440 } } },
    { { page_size = "A5", margin_top = 297, margin_bottom = a5.height - 297 - 1 },
      { margins = { top = 297, bottom = a5.height - 298 } } },
    { { page_count = 9, start_page_number = 500, facing_pages = true },
      { setup = { page_count = 9, start_page_number = 500, facing_pages = true } } },
    -- Sides given without the uniform flag are taken as given.
    { { bleed_top = 1, bleed_bottom = 2, bleed_inside = 3, bleed_outside = 4 },
      { setup = { bleed_top = 1, bleed_bottom = 2, bleed_inside = 3, bleed_outside = 4, bleed_uniform = false } } },
    { { bleed_top = 5, bleed_bottom = 2, bleed_uniform = true },
      { setup = { bleed_top = 5, bleed_bottom = 5, bleed_inside = 5, bleed_outside = 5, bleed_uniform = true } } },
    -- A uniform bleed given another side than the top takes that side on every side.
    { { bleed_bottom = 4, bleed_uniform = true },
      { setup = { bleed_top = 4, bleed_bottom = 4, bleed_inside = 4, bleed_outside = 4, bleed_uniform = true } } },
    { { slug_top = 6, slug_inside = 7, slug_uniform = false },
      { setup = { slug_top = 6, slug_bottom = 0, slug_inside = 7, slug_outside = 0 } } },
    -- A size given without an orientation is taken as it stands; an orientation turns it.
    { { page_width = 900, page_height = 800 },
      { setup = { page_width = 900, page_height = 800, orientation = "landscape" } } },
    { { page_width = 900, page_height = 800, orientation = "portrait" },
      { setup = { page_width = 800, page_height = 900, orientation = "portrait" } } },
    { { page_size = "A5", orientation = "landscape" },
      { setup = { page_width = a5.height, page_height = a5.width, orientation = "landscape" } } },
    -- The custom size's name keeps the size, as it does when set on a document.
    { { page_size = "Custom" }, { setup = { page_size = app.setup.page_size } } },
    -- The master text frame flag, under either name.
    { { master_text_frame = true }, { setup = { master_text_frame = true } } },
    { { primary_text_frame = true }, { setup = { master_text_frame = true } } },
    { { preset = app.presets[1].name, master_text_frame = true }, { setup = { master_text_frame = true } } },
    -- Side margins wider than the page are a document's to keep, as long as the page is wider.
    { { page_size = "A5", margin_left = 200, margin_right = 200 }, { margins = { left = 200, right = 200 } } },
}
local function check(d, expected, what)
    for object, values in pairs(expected) do
        for name, want in pairs(values) do
            local got = d[object][name]
            local same = type(want) == "number" and near(got, want) or got == want
            assert(same, what .. ": " .. object .. "." .. name .. " is " .. tostring(got) .. ", not " .. tostring(want))
        end
    end
end
for i, row in ipairs(made) do
    local options, expected = table.unpack(row)
    local d = app.documents:add(options)
    check(d, expected, "made " .. i)
    local path = folder .. "/made-" .. i .. ".quire"
    d:save(path)
    d:close()
    local again = app:open(path)
    check(again, expected, "opened " .. i)
    again:close()
end

-- A bleed or slug side is at most 15552 pt (216 in), as wide as the largest page. A wider one,
-- set on the application, a document or a preset, is refused with the value and the widths to
-- give, and changes nothing; a document at the limit saves, opens again and draws.
do
    local d = app.documents:add{ page_size = "A5" }
    local preset = app.presets:add{ name = "Widest bleed" }
    for _, owner in ipairs({ app, d, preset }) do
        local setup = owner == preset and preset or owner.setup
        local prefix = owner == preset and "preset." or "setup."
        for _, name in ipairs({ "bleed_top", "bleed_outside", "slug_bottom", "slug_inside" }) do
            local before = setup[name]
            local e = refusal(function() setup[name] = 1e300 end)
            assert(e.code == 0x7711 and e.message == prefix .. name .. " got a value out of range: 1e+300 pt is "
                .. "beyond the widest side, 15552 pt; give a length from 0 to 15552 pt (216 in).", tostring(e))
            assert(setup[name] == before, name .. " changed")
        end
    end
    d.setup:set{ bleed_uniform = true, bleed_top = 15552 }
    d.setup:set{ slug_uniform = false, slug_top = 15552, slug_outside = "216in" }
    local path = folder .. "/widest-bleed.quire"
    d:save(path)
    d:close()
    local again = app:open(path)
    assert(near(again.setup.bleed_inside, 15552) and near(again.setup.slug_outside, 15552))
    again.spreads[1]:draw(folder .. "/widest-bleed.png", { mode = "slug", zoom = 0.05 })
    again:close()
    preset:delete()
end

-- Web and digital documents work in screen colours: the six standard colours are renamed for
-- it; a print document keeps their names.
for _, intent in ipairs({ "web", "digital" }) do
    local d = app.documents:add{ intent = intent }
    for _, name in ipairs({ "Cyan", "Magenta", "Yellow", "Red", "Green", "Blue" }) do
        d.guide_prefs.color = "RGB " .. name
        assert(d.guide_prefs.color == "RGB " .. name, intent .. ": no swatch is called RGB " .. name)
    end
    d:close()
end
local paper = app.documents:add{ intent = "print" }
paper.guide_prefs.color = "Green"
assert(paper.guide_prefs.color == "Green")
paper:close()

-- A new preset or a copy takes its name only: settings given with it are refused, not dropped,
-- and no preset is made.
do
    local count = #app.presets
    for _, make in ipairs({
        function() app.presets:add{ name = "P", page_count = 3 } end,
        function() app.presets:add{ margin_top = 50 } end,
        function() app.presets[1]:duplicate{ master_text_frame = true } end,
    }) do
        local e = refusal(make)
        assert(e.code == 0x7797, tostring(e))
    end
    assert(#app.presets == count, "a refused preset is made")
end

-- A preset's name is never blank: a new preset, a copy or a rename given one is refused with
-- what to give, and nothing changes.
do
    local own = app.presets:add{ name = "Kept" }
    local count = #app.presets
    for _, blank in ipairs({ "", "   " }) do
        for what, make in pairs({
            add = function() app.presets:add{ name = blank } end,
            duplicate = function() own:duplicate{ name = blank } end,
            rename = function() own.name = blank end,
        }) do
            local e = refusal(make)
            assert(tostring(e):find("give a name with a character other than a space", 1, true),
                   what .. ": " .. tostring(e))
        end
    end
    assert(#app.presets == count and own.name == "Kept", "a blank name changed the presets")
    own:delete()
end
