-- A page that the shuffle moves, or that stays while the pages around it move, keeps its own
-- columns and goes on following its master's margins when it keeps its size: the page shows a
-- master and has nothing on it, so no item of its own brings the page list up to date before
-- the move takes it off its spread. Each page is made three ways and each document changed by
-- deleting, moving or inserting the first page or by turning facing pages off; undo gives back
-- what the page was, redo what the change made it.
--
--     quire run tests/scripts/moved_pages.lua

local function fail(label, got, wanted)
    error(label .. ": " .. tostring(got) .. ", wanted " .. tostring(wanted), 2)
end

local function check(label, got, wanted)
    if got ~= wanted then
        fail(label, got, wanted)
    end
end

local function exact(list)
    local out = {}
    for i, v in ipairs(list) do
        out[i] = string.format("%.17g", v)
    end
    return table.concat(out, ",")
end

local function size(page)
    local g = page.geometric_bounds
    return string.format("%g x %g", g[4] - g[2], g[3] - g[1])
end

local function near(label, got, wanted)
    local same = #got == #wanted
    for i = 1, #wanted do
        same = same and math.abs(got[i] - wanted[i]) < 1e-9
    end
    if not same then
        fail(label, exact(got), exact(wanted))
    end
end

-- Each way gives the document and the page, and checks the page after the change.
local ways = {
    -- A left page of 612 by 600 pt with columns of its own, its margins its master's (36 pt).
    own_columns = function()
        local d = app.documents:add { page_count = 5, facing_pages = true } -- Letter
        local M = d.masters:add { name = "M", page_count = 2 }
        local p = d.pages[4]
        p.master = M
        p.margins.column_positions = { 0, 100, 112, 250 }
        local g = p.geometric_bounds
        p.geometric_bounds = { g[1], g[2], g[1] + 600, g[2] + 612 }
        local function after(label)
            local m = p.margins
            check(label .. " columns", exact(m.column_positions), exact { 0, 100, 112, 250 })
            check(label .. " own columns", m.custom_columns, true)
            check(label .. " margins", string.format("%g %g %g", m.top, m.left, m.right), "36 36 36")
            -- The master's pages set their margins; the page shows those of its master page.
            local master = p.side == "right" and M.pages[2] or M.pages[1]
            master.margins:set { top = 50, left = 70, right = 10 }
            check(label .. " master's margins", string.format("%g %g %g", m.top, m.left, m.right), "50 70 10")
            app:undo()
        end
        return d, p, after
    end,
    -- A right page numbered 5 whose own columns stay stored while it follows its master; setting
    -- the gutter it already has makes them its own again.
    stored_columns = function()
        local d = app.documents:add { page_count = 3, facing_pages = true, page_size = "Letter" }
        d.sections:add { page = d.pages[3], start_number = 5 }
        local p = d.pages[3]
        p.margins:set { left = 34, right = 6 }
        p.margins.column_positions = { 0, 100, 112, 400 }
        p.master = d.masters:add { name = "M", page_count = 2 }
        local function after(label)
            p.margins.column_gutter = 12
            check(label .. " columns", exact(p.margins.column_positions), exact { 0, 100, 112, 400 })
            check(label .. " own columns", p.margins.custom_columns, true)
            app:undo()
        end
        return d, p, after
    end,
    -- A left A5 page under the scale rule made 420 by 792 pt: its two columns were scaled to the
    -- margin box 420 - 10 - 1 = 409 wide, 198.5 each about a gutter of 12, and stay to the bit.
    scaled_columns = function()
        local d = app.documents:add { page_count = 5, facing_pages = true, page_size = "A5", margin_left = 10,
            margin_right = 1, column_count = 2 }
        local p = d.pages[4]
        p.master = d.masters:add { name = "Base", page_count = 2 }
        p.layout_policy = "scale"
        local g = p.geometric_bounds
        p.geometric_bounds = { g[1], g[2], g[1] + 792, g[2] + 420 }
        local scaled = p.margins.column_positions
        near("scaled", scaled, { 0, 198.5, 210.5, 409 })
        local function after(label)
            check(label .. " columns", exact(p.margins.column_positions), exact(scaled))
        end
        return d, p, after
    end,
}

-- Each change, and the side the page then has when it is not the one it had.
local changes = {
    { "delete", function(d) d.pages[1]:delete() end },
    { "move", function(d) d.pages[1]:move { binding = "left" } end },
    { "insert", function(d) d.pages:add { at = "beginning" } end },
    { "facing pages off", function(d) d.setup.facing_pages = false end, "single" },
}

for _, name in ipairs { "own_columns", "stored_columns", "scaled_columns" } do
    for _, change in ipairs(changes) do
        local label = name .. ", " .. change[1]
        local d, p, after = ways[name]()
        local side, bounds = p.side, size(p)
        local before = exact(p.margins.column_positions)
        change[2](d)
        check(label .. " side", p.side, change[3] or side)
        check(label .. " size", size(p), bounds)
        after(label)
        app:undo()
        check(label .. " undone", exact(p.margins.column_positions), before)
        app:redo()
        after(label .. " redone")
        d:close()
    end
end
print("moved pages: all cases pass")
