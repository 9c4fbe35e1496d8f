-- The document set-up, margins and columns of the application, a document and a preset, as
-- their undo steps show them: a set that changes nothing makes no step, a side of a uniform
-- bleed or slug sets every side, and pages added by raising the page count show the master of
-- the last page; a page given the master it shows already makes no step, nor does a move that
-- leaves every page and spread where it stood.
--
--     quire run tests/scripts/setup_steps.lua

local function near(a, b)
    return math.abs(a - b) < 1e-6
end

local doc = app.documents:add{ page_count = 3 }
local preset = app.presets[1]
assert(app:undo() == nil, "the history starts empty")

-- Setting a value to the one it has changes nothing and makes no step.
local unchanged = {
    { "app", app.setup, { "page_width", "page_height", "page_size", "orientation", "facing_pages", "binding",
        "page_count", "start_page_number", "intent", "bleed_top", "bleed_outside", "bleed_uniform", "slug_bottom",
        "slug_uniform", "master_text_frame" } },
    { "doc", doc.setup, { "page_width", "page_height", "page_size", "orientation", "facing_pages", "binding",
        "page_count", "start_page_number", "intent", "bleed_top", "bleed_outside", "bleed_uniform", "slug_bottom",
        "slug_uniform", "master_text_frame" } },
    { "app", app.margins, { "top", "bottom", "left", "right", "column_count", "column_gutter", "column_direction" } },
    { "doc", doc.margins, { "top", "bottom", "left", "right", "column_count", "column_gutter", "column_direction" } },
    { "page", doc.pages[2].margins, { "top", "bottom", "left", "right", "column_count", "column_gutter",
        "column_direction", "column_positions" } },
    { "app", app.setup, { "allow_shuffle", "reshuffle_spreads", "column_color", "column_direction",
        "column_guides_locked", "margin_color", "oprb", "suol" } },
    { "doc", doc.setup, { "allow_shuffle", "reshuffle_spreads", "column_color", "column_direction",
        "column_guides_locked", "margin_color", "oprb", "suol" } },
    { "doc", doc.guide_prefs, { "in_back", "shown", "locked", "view_threshold", "color", "snap" } },
    { "doc", doc.grid_prefs, { "shown", "horizontal_spacing", "vertical_subdivisions", "color", "baseline_shown",
        "baseline_increment", "baseline_start", "baseline_relative_to", "baseline_color" } },
    { "doc", doc.pasteboard_prefs, { "color", "background_color", "bleed_color", "flag", "vertical_margin",
        "margins" } },
    { "doc", doc.view_prefs, { "horizontal_unit", "type_unit", "print_unit", "key_increment", "points_per_inch",
        "ruler_origin", "rulers_shown", "frame_edges_shown", "snap_zone" } },
    { "preset", preset, { "page_width", "page_height", "orientation", "facing_pages", "page_count", "start_page_number",
        "bleed_top", "bleed_uniform", "margin_top", "margin_right", "column_count", "column_gutter",
        "master_text_frame" } },
}
for _, row in ipairs(unchanged) do
    local level, object, names = table.unpack(row)
    for _, name in ipairs(names) do
        object[name] = object[name]
        local step = app:undo()
        assert(step == nil, level .. "." .. name .. " set to its own value made the step " .. tostring(step))
    end
end

-- A page, and a page of a master, given the master it shows already (or none again) makes no
-- step either, and keeps its own margins; another master is one step.
do
    local other = app.documents:add{ page_count = 2 }
    local body = other.masters:add{ name = "Body", page_count = 1 }
    local base = other.masters:add{ name = "Base", page_count = 1 }
    local page, masterPage = other.pages[2], body.pages[1]
    page.master = body
    masterPage.master = base
    page.margins.top = 99
    for _, p in ipairs({ page, masterPage, other.pages[1] }) do
        local had = p.master
        p.master = had
        local step = app:undo()
        assert(step == "Set top", "a page given its own master made the step " .. tostring(step))
        app:redo()
        assert(p.master == had, "the page lost its master")
    end
    assert(near(page.margins.top, 99), "the page's own top margin went: " .. page.margins.top)
    other.pages[1].master = nil
    assert(app:undo() == "Set top", "no master again made a step")
    app:redo()
    page.master = base
    assert(app:undo() == "Set master" and page.master == body, "another master is one step")
    other:close()
end

-- The default binding of a level already bound the locale's way changes nothing either; of a
-- level bound the other way it is one step.
for _, row in ipairs({ { "app", app.setup }, { "doc", doc.setup } }) do
    local level, setup = table.unpack(row)
    local own = setup.binding
    setup.binding = "default"
    assert(app:undo() == nil and setup.binding == own, level .. ": the default binding made a step")
    setup.binding = own == "left_to_right" and "right_to_left" or "left_to_right"
    setup.binding = "default"
    assert(setup.binding == own and app:undo() == "Set binding" and setup.binding ~= own, level)
    assert(app:undo() == "Set binding" and setup.binding == own and app:undo() == nil, level)
end

-- With a uniform bleed or slug, any side sets every side, as one step.
local sides = { "top", "bottom", "inside", "outside" }
for _, row in ipairs({ { "app", app.setup }, { "doc", doc.setup }, { "preset", preset } }) do
    local level, object = table.unpack(row)
    for _, box in ipairs({ "bleed", "slug" }) do
        object[box .. "_uniform"] = true
        for _, side in ipairs({ "bottom", "inside", "outside" }) do
            local before = object[box .. "_top"]
            object[box .. "_" .. side] = before + 3
            for _, each in ipairs(sides) do
                local got = object[box .. "_" .. each]
                assert(near(got, before + 3), level .. " " .. box .. "_" .. side .. " left " .. box .. "_" .. each
                    .. " at " .. got)
            end
            assert(app:undo() ~= nil and near(object[box .. "_" .. side], before), level .. " " .. box .. " undone")
            object[box .. "_" .. side] = before + 3
        end
    end
end

-- Sides set together with a uniform bleed: the top given wins, else the side given sets every side.
for _, row in ipairs({ { "app", app.setup }, { "doc", doc.setup } }) do
    local level, setup = table.unpack(row)
    for _, case in ipairs({ { { bleed_uniform = true, bleed_bottom = 5 }, 5 },
        { { bleed_top = 7, bleed_outside = 9 }, 7 }, { { bleed_inside = 2 }, 2 } }) do
        local values, want = table.unpack(case)
        setup:set(values)
        for _, side in ipairs(sides) do
            assert(near(setup["bleed_" .. side], want), level .. " bleed_" .. side .. " is " .. setup["bleed_" .. side])
        end
    end
end

-- Pages added by raising the page count show the master of the last page.
local master = doc.masters:add{}
doc.pages[3].master = master
doc.setup.page_count = 6
assert(#doc.pages == 6, #doc.pages)
for i = 4, 6 do
    assert(doc.pages[i].master == master, "page " .. i .. " shows " .. tostring(doc.pages[i].master))
end
assert(app:undo() ~= nil and #doc.pages == 3, "one step takes the pages away again")

-- A step is named after what the script asked for.
doc.setup.page_width = 500
doc.margins.top = 50
doc.pages:add{}
assert(app:undo() == "add")
assert(app:undo() == "Set top")
assert(app:undo() == "Set page_width")
assert(app:redo() == "Set page_width" and doc.setup.page_width == 500)

-- A page or a spread moved to where it stands makes no step: undo still answers the step before,
-- in a facing and a single-sided document; a move that changes the order is one step.
for _, facing in ipairs({ true, false }) do
    local moved = app.documents:add{ page_count = 5, facing_pages = facing }
    local pages, spreads = moved.pages, moved.spreads
    local first, last = spreads[1], spreads[#spreads]
    pages[2].frames:add{ bounds = { 10, 10, 50, 50 } }
    local kind = facing and "facing: " or "single: "
    for _, case in ipairs({
        { "the last page to the end", function() pages[5]:move{ at = "end" } end },
        { "the first page to the beginning", function() pages[1]:move{ at = "beginning" } end },
        { "a page before the next", function() pages[2]:move{ at = "before", reference = pages[3] } end },
        { "a page after the one before", function() pages[3]:move{ at = "after", reference = pages[2] } end },
        { "a page after itself", function() pages[3]:move{ at = "after", reference = pages[3] } end },
        { "the first spread to the beginning", function() first:move{ at = "beginning" } end },
        { "the last spread to the end", function() last:move{ at = "end" } end },
        { "a spread before the next", function() first:move{ at = "before", reference = spreads[2] } end },
    }) do
        local what, move = table.unpack(case)
        move()
        local step = app:undo()
        assert(step == "add", kind .. what .. " made the step " .. tostring(step))
        assert(app:redo() == "add" and #pages[2].frames == 1, kind .. what .. ": the frame came back")
    end
    pages[5]:move{ at = "beginning" }
    assert(app:undo() == "move" and app:undo() == "add", kind .. "a move that changes the order is one step")
    moved:close()
end
