-- A document saved by a build that kept each stream in a row of its own (file layout 1). The
-- program opens it with all it held, saves it in its present layout, and opens that again.
--
--     quire run tests/scripts/older_layout.lua tests/scripts/files/layout-1.quire FOLDER
--
-- It was made as follows, in a facing-pages A5 document of six pages with margins of 40, 50, 30
-- and 20 points and two columns: the master "Base" of two pages, each with a frame "head" at
-- {20, 30, 40, 380}; the master "Body" of two pages showing "Base", each with a horizontal ruler
-- guide at 100. Every page shows "Body" but the first, which shows none; page i is labelled
-- "pi" and has a frame "frame i" at {80 + i, 40, 300, 360}, pinned at the start across and of a
-- fixed size down. Page 2 has a vertical ruler guide at 64, page 3 a second frame "locked" at
-- {10, 10, 60, 90}, locked; page 4 margins of its own (12, 14, 16, 18, three columns); page 5
-- the colour label Black and is optional; page 6 lays its items out by its guides and has a
-- snapshot. A section from page 4 numbers from 10 in upper-case roman numerals under the prefix
-- "B". The second spread is labelled "s2", the third is an island. The bleed is 9, 8, 7 and 6
-- points (top, bottom, inside, outside); the grid 18 points across in three parts; guides hide
-- below a zoom of 50 percent.

local function same(got, want, what)
    if type(want) == "table" then
        for k = 1, #want do same(got[k], want[k], what .. "[" .. k .. "]") end
        assert(#got == #want, what .. ": " .. #got .. " values")
    elseif type(want) == "number" then
        assert(type(got) == "number" and math.abs(got - want) < 1e-9, what .. ": " .. tostring(got))
    else
        assert(got == want, what .. ": " .. tostring(got))
    end
end

local function check(doc, from)
    local function is(got, want, what) same(got, want, from .. ": " .. what) end
    is(doc.setup.page_size, "A5", "page size")
    is(doc.setup.facing_pages, true, "facing pages")
    local m = doc.margins
    is({ m.top, m.bottom, m.left, m.right, m.column_count }, { 40, 50, 30, 20, 2 }, "document margins")
    local s = doc.setup
    is({ s.bleed_uniform, s.bleed_top, s.bleed_bottom, s.bleed_inside, s.bleed_outside },
       { false, 9, 8, 7, 6 }, "bleed")
    is({ doc.grid_prefs.horizontal_spacing, doc.grid_prefs.horizontal_subdivisions }, { 18, 3 }, "grid")
    is(doc.guide_prefs.view_threshold, 50, "guide threshold")

    is(#doc.masters, 2, "masters")
    local base, body = doc.masters[1], doc.masters[2]
    is({ base.name, body.name }, { "A-Base", "B-Body" }, "master names")
    for i = 1, 2 do
        local bp, ap = body.pages[i], base.pages[i]
        is(bp.master == base, true, "Body page " .. i .. " shows Base")
        is(#ap.frames, 1, "frames of Base page " .. i)
        is({ ap.frames[1].label, ap.frames[1].bounds }, { "head", { 20, 30, 40, 380 } }, "Base frame " .. i)
        is(#bp.guides, 1, "guides of Body page " .. i)
        is({ bp.guides[1].orientation, bp.guides[1].position }, { "horizontal", 100 }, "Body guide " .. i)
    end

    is(#doc.pages, 6, "pages")
    is(#doc.spreads, 4, "spreads")
    is({ #doc.spreads[1].pages, #doc.spreads[2].pages, #doc.spreads[3].pages, #doc.spreads[4].pages },
       { 1, 2, 2, 1 }, "pages of the spreads")
    is({ doc.spreads[1].label, doc.spreads[2].label }, { "", "s2" }, "spread labels")
    is({ doc.spreads[2].island, doc.spreads[3].island }, { false, true }, "islands")
    local names = { "1", "2", "3", "BX", "BXI", "BXII" }
    for i, p in ipairs(doc.pages) do
        local what = "page " .. i
        is({ p.label, p.name }, { "p" .. i, names[i] }, what)
        if i == 1 then is(p.master, nil, what .. "'s master") else is(p.master == body, true, what .. "'s master") end
        local f = p.frames[1]
        is({ f.label, f.bounds, f.locked }, { "frame " .. i, { 80 + i, 40, 300, 360 }, false }, what .. "'s frame")
        is({ f.horizontal_constraint, f.vertical_constraint }, { { "pin_start" }, { "fixed_size" } },
           what .. "'s constraints")
        is(#p.frames, i == 3 and 2 or 1, what .. "'s frames")
        is(#p.guides, i == 2 and 1 or 0, what .. "'s guides")
    end
    local p = doc.pages
    is({ p[2].guides[1].orientation, p[2].guides[1].position }, { "vertical", 64 }, "page 2's guide")
    local locked = p[3].frames[2]
    is({ locked.label, locked.bounds, locked.locked }, { "locked", { 10, 10, 60, 90 }, true }, "page 3's locked frame")
    local pm = p[4].margins
    is({ pm.top, pm.bottom, pm.left, pm.right, pm.column_count }, { 12, 14, 16, 18, 3 }, "page 4's margins")
    is({ p[5].color_label, p[5].optional, p[4].optional }, { "Black", true, false }, "page 5")
    is(p[6].layout_policy, "guide_based", "page 6's layout policy")
    is(#doc.sections, 2, "sections")
    local section = doc.sections[2]
    is({ section.start_number, section.prefix, section.style }, { 10, "B", "upper_roman" }, "the section")
    is(p[4].section == section and p[3].section == doc.sections[1], true, "the pages' sections")
end

local doc = app:open(arg[1])
check(doc, "the file of layout 1")
local again = arg[2] .. "/older-layout.quire"
doc:save(again)
doc:close()
local reopened = app:open(again)
check(reopened, "the file saved again")
reopened:close()
