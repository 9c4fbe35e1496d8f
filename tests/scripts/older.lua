-- A document saved by a build of host format 1.0, before labels had one store, guides their own
-- colour and a page's master record its present form. The program opens it with all it held.
--
--     quire run tests/scripts/older.lua tests/scripts/files/host-1.0.quire
--
-- The file holds three single-page spreads labelled p1 p2 p3 that show the master "A-B", the
-- second spread labelled s2, a frame labelled "crop" of 10 points a side at (10, 10) on the
-- first page, and a vertical ruler guide on it, made while the guide colour was red.

local doc = app:open(arg[1])

local labels = {}
for _, page in ipairs(doc.pages) do
    labels[#labels + 1] = page.label .. ":" .. (page.master and page.master.name or "-")
end
local got = table.concat(labels, " ")
assert(got == "p1:A-B p2:A-B p3:A-B", "pages: " .. got)
assert(doc.spreads[2].label == "s2" and doc.spreads[1].label == "", "spread labels")
local first = doc.pages[1]
assert(#first.guides == 1 and first.guides[1].orientation == "vertical", "the guide")
local crop = first.frames[1]
assert(crop.label == "crop", "the frame's label: " .. crop.label)

-- The frame is the page's crop item: scaling from it, the page alone in its document and made
-- 800 by 300 points takes the frame 30 times as large (the smaller of 80 and 30) about the new
-- page's centre, a square of 300 points centred across.
doc.pages[3]:delete()
doc.pages[2]:delete()
first.master = nil
first.layout_policy = "scale"
doc.setup:set{ page_width = 800, page_height = 300 }
local want = { 0, 250, 300, 550 }
for k = 1, 4 do
    assert(math.abs(crop.bounds[k] - want[k]) < 1e-9, "the crop frame at " .. table.concat(crop.bounds, ","))
end
doc:close()
