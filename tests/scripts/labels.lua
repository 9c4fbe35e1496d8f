-- Labels of pages, spreads and frames: copies and moves keep them, a file keeps them, and a
-- frame labelled "crop" is the reference by which the scale rule and snapshots lay a page out.
--
--     quire run tests/scripts/labels.lua

local function named(x)
    return x.label ~= "" and x.label or "?"
end

-- Each spread with its label, and each page with its label and its frame's.
local function spreads(doc)
    local out = {}
    for _, spread in ipairs(doc.spreads) do
        local s = named(spread) .. "["
        for _, page in ipairs(spread.pages) do
            local frames = page.frames
            s = s .. named(page) .. (#frames > 0 and frames[1].label or "-")
        end
        out[#out + 1] = s .. "]"
    end
    return table.concat(out)
end

-- Spreads of one page each: 1[aA] 2[bB] 3[cC] here, ?[x-] ?[y-] in the other document.
local function documents()
    local doc = app.documents:add{ page_count = 3, facing_pages = false }
    for i, page in ipairs(doc.pages) do
        local letter = string.char(96 + i)
        page.label = letter
        page.frames:add{ bounds = { 10, 10, 20, 20 }, label = letter:upper() }
        doc.spreads[i].label = tostring(i)
    end
    local other = app.documents:add{ page_count = 2, facing_pages = false }
    other.pages[1].label = "x"
    other.pages[2].label = "y"
    return doc, other
end

-- { case, what to do, this document after, the other after }. Pages are shared out over the
-- spreads again after each change: a page label goes with its page, a spread label stays with
-- its spread.
local cases = {
    { "a page duplicated", function(d) d.pages[2]:duplicate{} end, "1[aA]2[bB]3[cC]?[bB]", "?[x-]?[y-]" },
    -- The copy lands at the front in a spread of its own, so the spreads keep their pages.
    { "a page duplicated before one", function(d) d.pages[3]:duplicate{ at = "before", reference = d.pages[1] } end,
        "?[cC]1[aA]2[bB]3[cC]", "?[x-]?[y-]" },
    { "a spread duplicated", function(d) d.spreads[2]:duplicate{} end, "1[aA]2[bB]3[cC]2[bB]", "?[x-]?[y-]" },
    { "a page moved into another document", function(d, o) d.pages[2]:move{ at = "end", reference = o } end,
        "1[aA]3[cC]", "?[x-]?[y-]?[bB]" },
    { "a page duplicated into another document",
        function(d, o) d.pages[1]:duplicate{ at = "after", reference = o.pages[1] } end,
        "1[aA]2[bB]3[cC]", "?[x-]?[aA]?[y-]" },
    { "a spread moved into another document", function(d, o) d.spreads[2]:move{ at = "end", reference = o } end,
        "1[aA]3[cC]", "?[x-]?[y-]2[bB]" },
    { "a spread duplicated into another document",
        function(d, o) d.spreads[3]:duplicate{ at = "beginning", reference = o } end, "1[aA]2[bB]3[cC]",
        "3[cC]?[x-]?[y-]" },
}

for _, case in ipairs(cases) do
    local doc, other = documents()
    case[2](doc, other)
    local here, there = spreads(doc), spreads(other)
    assert(here == case[3] and there == case[4],
        case[1] .. ": " .. here .. " and " .. there .. ", expected " .. case[3] .. " and " .. case[4])
    -- Undoing the copy takes the copied labels away with it.
    app:undo()
    assert(spreads(doc) == "1[aA]2[bB]3[cC]" and spreads(other) == "?[x-]?[y-]", case[1] .. ": undone")
    doc:close()
    other:close()
end

-- A saved file keeps every label.
do
    local doc, other = documents()
    local base = os.tmpname()
    local path = base .. ".quire"
    doc:save(path)
    doc:close()
    local opened = app:open(path)
    local got = spreads(opened)
    opened:close()
    other:close()
    os.remove(path)
    os.remove(base)
    assert(got == "1[aA]2[bB]3[cC]", "reopened: " .. got)
end

-- Masters copied among the masters, into another document, and a spread made a master: the
-- copy and its pages keep the labels of their sources.
do
    local doc, other = documents()
    local m = doc.masters:add{ name = "M", page_count = 2 }
    m.label = "m"
    m.pages[1].label = "m1"
    m.pages[2].label = "m2"
    local function look(x)
        local s = named(x) .. "["
        for _, page in ipairs(x.pages) do s = s .. named(page) .. "," end
        return s .. "]"
    end
    for _, case in ipairs{
        { "a master duplicated", function() return m:duplicate{} end, "m[m1,m2,]" },
        { "a master duplicated into another document", function() return m:duplicate{ at = "end", reference = other } end,
            "m[m1,m2,]" },
        { "a spread made a master", function() return doc.spreads[2]:duplicate{ at = "before", reference = m } end,
            "2[b,]" },
    } do
        local got = look(case[2]())
        assert(got == case[3], case[1] .. ": " .. got .. ", expected " .. case[3])
    end
    doc:close()
    other:close()
end

-- A page of 600 by 800 points that scales its items, with a frame A of 200 by 100 and a frame
-- B inside it, made 800 by 300 in one change. Labelled "crop", A is the reference: its centre
-- goes to the new page's centre and it scales by the smaller ratio, 3 (of 4 and 3), so that it
-- spans the new page's height. Otherwise a snapshot's reference is the page it was taken on,
-- which scales by 3/8 (of 4/3 and 3/8) about the page's centre.
local crop = { { 0, 100, 300, 700 }, { 60, 250, 240, 550 } }
local page = { { 37.5, 325, 75, 400 }, { 45, 343.75, 67.5, 381.25 } }
-- { label of A, whether a snapshot was taken first, bounds of A and B after }.
local rules = {
    { "crop", false, crop },
    { "crop", true, crop },
    { "other", true, page },
}
for _, rule in ipairs(rules) do
    local doc = app.documents:add{ page_width = 600, page_height = 800, page_count = 1 }
    local p = doc.pages[1]
    p.layout_policy = "scale"
    p.snapshot_blending = "nearest"
    local a = p.frames:add{ bounds = { 100, 100, 200, 300 }, label = rule[1] }
    local b = p.frames:add{ bounds = { 120, 150, 180, 250 } }
    if rule[2] then
        p:take_snapshot()
    end
    doc.setup:set{ page_width = 800, page_height = 300 }
    for i, frame in ipairs{ a, b } do
        local got, want = table.concat(frame.bounds, ","), table.concat(rule[3][i], ",")
        local what = rule[1] .. (rule[2] and " with a snapshot" or "") .. ": frame " .. i
        for k = 1, 4 do
            assert(math.abs(frame.bounds[k] - rule[3][i][k]) < 1e-9, what .. " at " .. got .. ", expected " .. want)
        end
    end
    doc:close()
end
