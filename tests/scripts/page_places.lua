-- Where the pages of new spreads lie: side by side in the direction the pages run, centred
-- across it, a spread of facing pages about its spine and any other about its pages' middle.
-- Each page is given by its side and the left and top edges of its box in its spread.
--
--     quire run tests/scripts/page_places.lua

local function near(a, b)
    return math.abs(a - b) < 1e-9
end

local function places(spread)
    local out = {}
    for _, page in ipairs(spread.pages) do
        local m = page.transform
        out[#out + 1] = { page.side, m[5], m[6] }
    end
    return out
end

local function describe(list)
    local out = {}
    for _, p in ipairs(list) do
        out[#out + 1] = string.format("%s %.6f,%.6f", p[1], p[2], p[3])
    end
    return table.concat(out, " | ")
end

local function expect(label, spread, wanted)
    local got = places(spread)
    local same = #got == #wanted
    for i = 1, #wanted do
        same = same and got[i][1] == wanted[i][1] and near(got[i][2], wanted[i][2])
            and near(got[i][3], wanted[i][3])
    end
    assert(same, label .. ": " .. describe(got) .. ", wanted " .. describe(wanted))
end

-- Letter is 612 by 792 pt; A5 148 by 210 mm.
local lw, lh = 612, 792
local aw, ah = 148 / 25.4 * 72, 210 / 25.4 * 72

-- Each row: the options of the new document, then the pages of each of its spreads.
local documents = {
    { "facing", { page_count = 6, facing_pages = true, page_size = "Letter" }, {
        { { "right", 0, -lh / 2 } },
        { { "left", -lw, -lh / 2 }, { "right", 0, -lh / 2 } },
        { { "left", -lw, -lh / 2 }, { "right", 0, -lh / 2 } },
        { { "left", -lw, -lh / 2 } },
    } },
    -- From right to left the first page lies left of the spine, and each later one beyond it.
    { "right to left", { page_count = 4, facing_pages = true, page_size = "A5", binding = "right_to_left" }, {
        { { "left", -aw, -ah / 2 } },
        { { "right", 0, -ah / 2 }, { "left", -aw, -ah / 2 } },
        { { "right", 0, -ah / 2 } },
    } },
    -- An even first number puts the first page before the spine, paired with the next.
    { "even start", { page_count = 3, facing_pages = true, page_size = "A5", start_page_number = 2 }, {
        { { "left", -aw, -ah / 2 }, { "right", 0, -ah / 2 } },
        { { "left", -aw, -ah / 2 } },
    } },
    { "single pages", { page_count = 2, facing_pages = false, page_size = "A5" }, {
        { { "single", -aw / 2, -ah / 2 } },
        { { "single", -aw / 2, -ah / 2 } },
    } },
}
for _, row in ipairs(documents) do
    local label, options, spreads = table.unpack(row)
    local doc = app.documents:add(options)
    assert(#doc.spreads == #spreads, label .. ": " .. #doc.spreads .. " spreads")
    for i, wanted in ipairs(spreads) do
        expect(label .. ", spread " .. i, doc.spreads[i], wanted)
    end
    doc:close()
end

-- A master of three pages lies about their middle, the outer pages sided.
local doc = app.documents:add{ page_count = 1, facing_pages = true, page_size = "Letter" }
expect("master", doc.masters:add{ name = "Three", page_count = 3 }, {
    { "left", -1.5 * lw, -lh / 2 }, { "single", -lw / 2, -lh / 2 }, { "right", lw / 2, -lh / 2 },
})
-- Pages added after the last one make new spreads laid out like those of a new document, and
-- an undo and a redo give them back where they were.
for _ = 1, 3 do
    doc.pages:add{}
end
local pair = { { "left", -lw, -lh / 2 }, { "right", 0, -lh / 2 } }
expect("added", doc.spreads[2], pair)
expect("added, last", doc.spreads[3], { { "left", -lw, -lh / 2 } })
app:undo()
expect("undone", doc.spreads[2], pair)
app:undo()
app:redo()
expect("redone", doc.spreads[2], pair)
doc:close()

-- Pages added at the end fill the last spread up to what it takes and go on two to a spread;
-- a right-hand page alone, the document's first or a section's first, keeps its spread to
-- itself. Each row: the options, a section to start (page and number) or nil, the page count
-- to set, and the sides of each spread's pages after it ("r" right, "l" left).
local function sides(doc)
    local out = {}
    for _, spread in ipairs(doc.spreads) do
        local s = {}
        for _, page in ipairs(spread.pages) do
            s[#s + 1] = page.side:sub(1, 1)
        end
        out[#out + 1] = table.concat(s)
    end
    return table.concat(out, " ")
end
local regrouped = {
    { { page_count = 1 }, nil, 6, "r lr lr l" },
    { { page_count = 2 }, nil, 5, "r lr lr" },
    { { page_count = 1, start_page_number = 2 }, nil, 4, "lr lr" },
    { { page_count = 2 }, { 2, 1 }, 5, "r r lr l" },
    { { page_count = 2, binding = "right_to_left" }, { 2, 1 }, 5, "l l rl r" },
}
for i, row in ipairs(regrouped) do
    local options, section, count, wanted = table.unpack(row)
    options.facing_pages = true
    local d = app.documents:add(options)
    if section then
        d.sections:add{ page = d.pages[section[1]], start_number = section[2] }
    end
    d.setup.page_count = count
    assert(sides(d) == wanted, "regrouped " .. i .. ": " .. sides(d) .. ", wanted " .. wanted)
    -- Each spread lies about its spine: its left pages (Letter) end at 0, its right ones start there.
    for _, spread in ipairs(d.spreads) do
        for _, page in ipairs(spread.pages) do
            local x = page.transform[5]
            assert(near(x, page.side == "left" and -lw or 0), "regrouped " .. i .. ": a page at " .. x)
        end
    end
    d:close()
end
