-- Page names, page ranges, sections and start page numbers, as a script sees them.
--
--     quire run tests/scripts/names.lua [SEED]

local seed = tonumber(arg and arg[1]) or 19
math.randomseed(seed)

local function check(cond, ...)
    if not cond then
        error(table.concat({ "seed " .. seed .. ":", ... }, " "), 2)
    end
end

local function refused(f)
    local ok, e = pcall(f)
    return not ok and type(e) == "table" and e.code ~= 0
end

-- The spreads of a document, each page as its name and side: "[1:right] [2:left 3:right]".
local function layout(doc)
    local out = {}
    for _, spread in ipairs(doc.spreads) do
        local pages = {}
        for _, page in ipairs(spread.pages) do
            pages[#pages + 1] = page.name .. ":" .. page.side
        end
        out[#out + 1] = "[" .. table.concat(pages, " ") .. "]"
    end
    return table.concat(out, " ")
end

-- A start page number set on a document lays the pages out as a new document started there.
for _, binding in ipairs { "left_to_right", "right_to_left" } do
    for _, start in ipairs { 2, 3, 4, 7, 10, 1 } do
        local made = app.documents:add { page_count = 6, facing_pages = true, binding = binding,
                                         start_page_number = start }
        local changed = app.documents:add { page_count = 6, facing_pages = true, binding = binding }
        local before = layout(changed)
        changed.setup.start_page_number = start
        check(changed.setup.start_page_number == start, "start", start)
        check(layout(changed) == layout(made), binding, "start", start, ":", layout(changed), "against",
              layout(made))
        app:undo()
        check(layout(changed) == before, "undone:", layout(changed), "against", before)
        made:close()
        changed:close()
    end
end
-- The highest start number is taken as it is; one beyond it is refused and changes nothing.
do
    local doc = app.documents:add { page_count = 2, facing_pages = true }
    doc.setup.start_page_number = 999999
    check(doc.setup.start_page_number == 999999 and doc.pages[2].name == "1000000",
          "highest start", doc.setup.start_page_number, doc.pages[2].name)
    for _, bad in ipairs { 0, 1000000 } do
        check(refused(function() doc.setup.start_page_number = bad end), "start", bad)
        check(refused(function() app.documents:add { start_page_number = bad } end), "new document", bad)
        check(refused(function() doc.sections:add { page = doc.pages[2], start_number = bad } end),
              "section", bad)
    end
    check(doc.setup.start_page_number == 999999, "after refusals", doc.setup.start_page_number)
    local section = doc.sections:add { page = doc.pages[2], start_number = 999999 }
    check(section.start_number == 999999, "section start", section.start_number)
    doc:close()
end

-- A name that pages of two sections share still finds one of them.
do
    local doc = app.documents:add { page_count = 6, facing_pages = false }
    doc.sections:add { page = doc.pages[4], start_number = 1 }
    local found = doc.pages["2"]
    check(found ~= nil and found.name == "2", "shared name")
    doc:close()
end

