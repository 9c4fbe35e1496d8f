-- Saves six files from inserts, deletes and undos, to compare the rows two builds write.
--     quire run benchmarks/same.lua PREFIX        (writes PREFIX-a.quire to PREFIX-f.quire)
-- Run it with two builds and compare the files (cmp): a change that means to keep what is
-- stored should leave them byte for byte as they were.
local out = arg[1]
local function new(n)
    local doc = app.documents:add{ page_count = n, facing_pages = true, page_size = "Letter",
        margin_top = 36, margin_bottom = 36, margin_left = 54, margin_right = 27 }
    local pages = doc.pages
    for i = 1, #pages do pages[i].frames:add{ bounds = { 72, 72, 200, 300 } } end
    for i = 1, #pages do pages[i].layout_policy = "scale" end
    return doc
end
local doc = new(300)
doc:save(out .. "-a.quire")
doc.pages:add{ at = 'beginning' }
doc:save(out .. "-b.quire")
doc.pages[1]:delete() doc.pages[1]:delete()
doc:save(out .. "-c.quire")
app:undo()
doc:save(out .. "-d.quire")
app:undo() app:undo()
doc:save(out .. "-e.quire")
local d2 = app.documents:add{ page_count = 41, facing_pages = true }
d2.pages:add{ at = 'beginning' }
d2.pages[7].frames:add{ bounds = { -500, 72, -300, 300 } }
d2.pages[3]:delete()
d2:save(out .. "-f.quire")
