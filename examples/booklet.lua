-- A small facing-pages booklet: A5 pages with margins and two columns, a master with a running
-- head and a folio frame, a title frame on the first page and a picture frame on each spread,
-- then a page inserted before the second page, which turns the pages after it.
-- Draws the second spread to a PNG and the whole document to a PDF in out/, and saves it there.
--
--     scripts/run examples/booklet.lua

os.execute("mkdir -p out")

local doc = app.documents:add{
    page_size = "A5", page_count = 8, facing_pages = true,
    margin_top = "20mm", margin_bottom = "25mm", margin_left = "18mm", margin_right = "15mm",
    column_count = 2, column_gutter = "5mm",
}

local master = doc.masters:add{ name = "Body", page_count = 2 }
for _, page in ipairs(master.pages) do
    page.frames:add{ bounds = { "10mm", "18mm", "16mm", "133mm" }, label = "running head" }
    page.frames:add{ bounds = { "195mm", "18mm", "202mm", "133mm" }, label = "folio" }
end
for _, page in ipairs(doc.pages) do
    page.master = master
end

local first = doc.pages[1]
first.master = nil
first.frames:add{ bounds = { "60mm", "18mm", "100mm", "133mm" }, label = "title" }
first.guides:add{ orientation = "horizontal", position = "60mm" }

for i = 2, #doc.spreads do
    local left = doc.spreads[i].pages[1]
    left.frames:add{ bounds = { "20mm", "18mm", "90mm", "133mm" }, label = "picture " .. i }
end

-- A page inserted before the second page: the pages after it change sides and take their
-- frames with them.
local second = doc.pages[2]
local wasSide = second.side
local inserted = doc.pages:add{ at = "before", reference = second }
inserted.frames:add{ bounds = { "20mm", "18mm", "90mm", "133mm" }, label = "inserted" }
print(string.format("inserted page %s: page %s went from the %s to the %s, with its frame \"%s\"",
    inserted.name, second.name, wasSide, second.side, second.frames[1].label))

local wrote = {}
local function note(path) wrote[#wrote + 1] = path end

doc.spreads[2]:draw("out/booklet-spread-2.png", { zoom = 1.5 })
note("out/booklet-spread-2.png")
doc:draw("out/booklet.pdf")
note("out/booklet.pdf")
doc:save("out/booklet.quire")
note("out/booklet.quire")

print(string.format("booklet: %d pages on %d spreads, master %s", #doc.pages, #doc.spreads, master.name))
for _, path in ipairs(wrote) do
    print("wrote " .. path)
end
