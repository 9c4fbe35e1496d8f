-- Sections follow their pages: once moves put one section's first page before another's, the
-- pages are numbered, named and read back in page order, whichever section was made first. The
-- command line passes the script version it gave the program and a document saved with its
-- sections out of page order by a build that kept them in the order they were made:
--
--     quire run --script-version V tests/scripts/sections.lua V tests/scripts/files/moved-sections.quire
--
-- That file holds six facing pages labelled p1 to p6, with sections made at p3 (from 10), at
-- p5 (from 20, prefix "B") and at p2 (numbering on), after which p5 was moved after p1.

local version = tonumber(arg[1])
assert(version and version >= 1 and version <= 5 and arg[2], "usage: sections.lua VERSION FILE")

local function check(cond, ...)
    if not cond then
        error(table.concat({ "version " .. version .. ":", ... }, " "), 2)
    end
end

-- Six facing pages labelled p1 to p6, with sections starting on the pages given (by index) with
-- the options given.
local function document(sections)
    local doc = app.documents:add { page_count = 6, facing_pages = true }
    for i, page in ipairs(doc.pages) do page.label = "p" .. i end
    for _, s in ipairs(sections) do
        doc.sections:add { page = doc.pages[s[1]], start_number = s.start, prefix = s.prefix }
    end
    return doc
end

-- "p1=1 p5=20 ...": each page in document order as its label and name.
local function names(doc)
    local out = {}
    for _, page in ipairs(doc.pages) do out[#out + 1] = page.label .. "=" .. page.name end
    return table.concat(out, " ")
end

-- "p1:1 p5:20 ...": the sections as the document lists them, as their first page and number.
local function sections(doc)
    local out = {}
    for _, section in ipairs(doc.sections) do
        out[#out + 1] = section.page.label .. ":" .. section.start_number
    end
    return table.concat(out, " ")
end

-- "[p1:right] [p5:left p2:right] ...": the spreads, each page as its label and side.
local function layout(doc)
    local out = {}
    for _, spread in ipairs(doc.spreads) do
        local pages = {}
        for _, page in ipairs(spread.pages) do pages[#pages + 1] = page.label .. ":" .. page.side end
        out[#out + 1] = "[" .. table.concat(pages, " ") .. "]"
    end
    return table.concat(out, " ")
end

local function expect(doc, what, wantNames, wantSections)
    check(names(doc) == wantNames, what, "names", names(doc), "not", wantNames)
    if wantSections then
        check(sections(doc) == wantSections, what, "sections", sections(doc), "not", wantSections)
    end
    -- Each page's section is the last one in the list that starts at or before it.
    local list, at = doc.sections, 0
    for i, page in ipairs(doc.pages) do
        while at < #list and list[at + 1].page.document_index <= page.document_index do at = at + 1 end
        check(page.section == list[at], what, "page", i, "lies in section", page.section.page.label)
    end
end

-- What page_range writes for the pages at the indices given, and that pages_in reads it back.
local function range(doc, indices, want, what)
    local pages = {}
    for _, i in ipairs(indices) do pages[#pages + 1] = doc.pages[i] end
    local text = doc:page_range(pages)
    check(text == want, what, "range of", table.concat(indices, ","), "written", text, "not", want)
    local back = doc:pages_in(text)
    check(#back == #pages, what, "\"" .. text .. "\" reads back", #back, "pages")
    for k, page in ipairs(pages) do
        check(back[k] == page, what, "\"" .. text .. "\" reads back page", back[k].label, "at", k)
    end
end

-- A section's page moved before an earlier-made section's: both number their own pages, also
-- after undo, redo, and saving and opening.
do
    local doc = document { { 3, start = 10 }, { 5, start = 20 } }
    doc.pages[5]:move { at = "after", reference = doc.pages[1] }
    local moved = "p1=1 p5=20 p2=21 p3=10 p4=11 p6=12"
    expect(doc, "moved", moved, "p1:1 p5:20 p3:10")
    check(layout(doc) == "[p1:right] [p5:left p2:right] [p3:left p4:right] [p6:left]", "sides", layout(doc))
    range(doc, { 2, 3 }, "20-21", "moved")
    range(doc, { 4, 5, 6 }, "10-12", "moved")
    range(doc, { 1, 2 }, "1-20", "moved")
    range(doc, { 1, 2, 3, 4, 5, 6 }, "All Pages", "moved")
    app:undo()
    expect(doc, "undone", "p1=1 p2=2 p3=10 p4=11 p5=20 p6=21", "p1:1 p3:10 p5:20")
    app:redo()
    expect(doc, "redone", moved, "p1:1 p5:20 p3:10")
    local path = os.tmpname()
    doc:save(path)
    doc:close()
    local opened = app:open(path)
    os.remove(path)
    expect(opened, "opened", moved, "p1:1 p5:20 p3:10")
    opened:close()
end

-- Prefixes and numbering on, in a file saved before sections were put in page order, and in the
-- same document made now. "B" covers the sections after it that have no prefix.
local prefixed = {
    saved = function() return app:open(arg[2]) end,
    made = function()
        local doc = document { { 3, start = 10 }, { 5, start = 20, prefix = "B" }, { 2 } }
        doc.pages[5]:move { at = "after", reference = doc.pages[1] }
        return doc
    end,
}
for what, make in pairs(prefixed) do
    local doc = make()
    expect(doc, what, "p1=1 p5=B20 p2=21 p3=10 p4=11 p6=12", "p1:1 p5:20 p2:21 p3:10")
    range(doc, { 2 }, "B20", what)
    range(doc, { 2, 3, 4, 5, 6 }, "B", what)
    range(doc, { 4, 5 }, "10-11", what)
    local found = doc.pages["B:21"]
    check(found and found.label == "p2", what, "B:21 is", found and found.label or "nothing")
    doc:close()
end

-- The first section starts at the first page, whichever it is; a section whose page becomes
-- the first numbers it, and the first section gets its pages back when that page moves on.
do
    local doc = document { { 3, start = 10 } }
    doc.pages[1]:move { at = "after", reference = doc.pages[4] }
    expect(doc, "first page moved", "p2=1 p3=10 p4=11 p1=12 p5=13 p6=14", "p2:1 p3:10")
    local first = doc.sections[1]
    doc.pages[2]:move { at = "beginning" }
    expect(doc, "section's page first", "p3=10 p2=11 p4=12 p1=13 p5=14 p6=15")
    check(doc.sections[1] == first and first.page.label == "p3", "the first section starts at",
          first.page.label)
    doc.pages[1]:move { at = "after", reference = doc.pages[2] }
    expect(doc, "section's page second", "p2=1 p3=10 p4=11 p1=12 p5=13 p6=14", "p2:1 p3:10")
    doc:close()
end

-- A spread moved before an earlier spread, with its sections.
do
    local doc = document { { 2, start = 10 }, { 4, start = 20 } }
    doc.spreads[3]:move { at = "before", reference = doc.spreads[2] }
    expect(doc, "spread moved", "p1=1 p4=20 p5=21 p2=10 p3=11 p6=12", "p1:1 p4:20 p2:10")
    doc:close()
end

-- Pages moved together: from version 5 on in one go, before that one after the other, each
-- after the reference.
do
    local doc = document { { 3, start = 10 }, { 5, start = 20 } }
    doc.pages:move({ doc.pages[5], doc.pages[6] }, { at = "after", reference = doc.pages[1] })
    if version >= 5 then
        expect(doc, "pages moved", "p1=1 p5=20 p6=21 p2=22 p3=10 p4=11", "p1:1 p5:20 p3:10")
    else
        expect(doc, "pages moved", "p1=1 p6=2 p5=20 p2=21 p3=10 p4=11", "p1:1 p5:20 p3:10")
    end
    doc:close()
end

-- A page that starts a section, moved in front of another document's section, brings its
-- section along and leaves its own document numbered on without it.
do
    local from = document { { 2, start = 5 } }
    local into = document { { 3, start = 10 } }
    for i, page in ipairs(into.pages) do page.label = "o" .. i end
    from.pages[2]:move { at = "after", reference = into.pages[1] }
    expect(into, "moved in", "o1=1 p2=5 o2=6 o3=10 o4=11 o5=12 o6=13", "o1:1 p2:5 o3:10")
    expect(from, "moved out", "p1=1 p3=2 p4=3 p5=4 p6=5", "p1:1")
    into:close()
    from:close()
end
