-- Page names, page ranges, sections and start page numbers, as a script sees them.
--
--     quire run tests/scripts/names.lua [SEED]
--
-- The seed may also come from QUIRE_RANDOM_SEED, and QUIRE_RANDOM_STEPS sets how many random
-- documents are read (40).

local seed = tonumber(arg and arg[1]) or tonumber(os.getenv("QUIRE_RANDOM_SEED")) or 19
local rounds = tonumber(os.getenv("QUIRE_RANDOM_STEPS")) or 40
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
    -- A saved document opens with both numbers.
    local path = os.tmpname()
    doc:save(path)
    local opened = app:open(path)
    os.remove(path)
    check(opened.setup.start_page_number == 999999 and opened.sections[2].start_number == 999999,
          "opened", opened.setup.start_page_number, opened.sections[2].start_number)
    opened:close()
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

-- What page_range writes for a list of pages; pages_in reads it back as the same pages, in
-- document order.
local function range(doc, indices)
    local pages = {}
    for _, i in ipairs(indices) do pages[#pages + 1] = doc.pages[i] end
    return doc:page_range(pages)
end

local function readsBack(doc, indices, context)
    local text = range(doc, indices)
    local sorted = {}
    for _, i in ipairs(indices) do sorted[#sorted + 1] = i end
    table.sort(sorted)
    local names = {}
    for _, page in ipairs(doc.pages) do names[#names + 1] = page.name end
    local where = (context or "") .. " pages " .. table.concat(sorted, ",") .. " of [" ..
        table.concat(names, " ") .. "] written \"" .. text .. "\""
    local ok, back = pcall(function() return doc:pages_in(text) end)
    check(ok, where, "is refused:", tostring(back))
    check(#back == #sorted, where, "reads back", #back, "pages")
    for k, i in ipairs(sorted) do
        check(back[k] == doc.pages[i], where, "reads back page", back[k].document_index, "at", k)
    end
    return text
end

-- Nine pages: 1 2 3, a section in lower roman from page 4 (i ii iii), and one in upper letters
-- with the prefix "B-" from page 7 (B-A B-B B-C).
do
    local doc = app.documents:add { page_count = 9, facing_pages = false }
    doc.sections:add { page = doc.pages[4], start_number = 1, style = "lower_roman" }
    doc.sections:add { page = doc.pages[7], start_number = 1, style = "upper_letters", prefix = "B-" }
    local cases = {
        { { 4, 5, 6 }, "i-iii" },
        { { 7, 8, 9 }, "B-" },
        { { 1, 2, 3, 6 }, "1-3,iii" },
        { { 9 }, "B-C" },
        { { 8, 3, 4, 5, 6, 7 }, "3-B-B" },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, "All Pages" },
        { { 2, 2 }, "2,2" },
    }
    for _, case in ipairs(cases) do
        local text = readsBack(doc, case[1])
        check(text == case[2], "written", text, "for", table.concat(case[1], ","), "not", case[2])
    end
    doc:close()
end

-- Six pages numbered 1 2 3 1 2 3: a shared name is written by position when no prefix sets the
-- pages apart.
do
    local doc = app.documents:add { page_count = 6, facing_pages = false }
    doc.sections:add { page = doc.pages[4], start_number = 1 }
    for _, case in ipairs { { { 2, 5 }, "+2,+5" }, { { 2, 3, 4, 5 }, "+2-+5" }, { { 1, 2, 3 }, "+1-+3" },
                            { { 1, 2, 3, 4, 5, 6 }, "All Pages" } } do
        local text = readsBack(doc, case[1])
        check(text == case[2], "written", text, "for", table.concat(case[1], ","), "not", case[2])
    end
    doc:close()
end

-- Random documents: sections in every numbering style, prefixes with and without dashes (and
-- with the separators themselves), numbers that sections share; random lists of pages.
local styles = { "arabic", "upper_roman", "lower_roman", "upper_letters", "lower_letters", "kanji",
                 "three_digits", "four_digits" }
local prefixes = { "", "", "A", "B", "B-", "A-", "x--", "-", "1", "i-", "A,", "C:", " D" }
for round = 1, rounds do
    local count = math.random(1, 24)
    local doc = app.documents:add { page_count = count, facing_pages = math.random(2) == 1 }
    local starts = {}
    for i = 2, count do
        if math.random(4) == 1 then starts[#starts + 1] = i end
    end
    for _, at in ipairs(starts) do
        local prefix = prefixes[math.random(#prefixes)]
        doc.sections:add { page = doc.pages[at], style = styles[math.random(#styles)],
                           prefix = prefix ~= "" and prefix or nil,
                           start_number = math.random(3) > 1 and math.random(1, 4) or nil }
    end
    for _ = 1, 12 do
        local indices = {}
        local kind = math.random(3)
        if kind == 1 then
            -- A run, often a whole section.
            local first = math.random(count)
            local last = math.random(first, count)
            for i = first, last do indices[#indices + 1] = i end
        elseif kind == 2 then
            for _ = 1, math.random(count) do indices[#indices + 1] = math.random(count) end
        else
            for i = 1, count do
                if math.random(3) > 1 then indices[#indices + 1] = i end
            end
            if #indices == 0 then indices[1] = count end
        end
        readsBack(doc, indices, "round " .. round)
    end
    doc:close()
end

-- A refused range says why: a name no page has, a name pages share, an empty name.
do
    local doc = app.documents:add { page_count = 6, facing_pages = false }
    doc.sections:add { page = doc.pages[4], start_number = 1 }
    for _, case in ipairs { { "7", "names no pages" }, { "1-2", "several pages share" },
                            { "+1,,+2", "empty name before a comma" }, { ",3", "empty name before a comma" } } do
        local ok, e = pcall(function() return doc:pages_in(case[1]) end)
        check(not ok and e.code == 0x7711 and e.message:find(case[2], 1, true), case[1], "refused as",
              ok and "nothing" or e.message)
    end
    doc:close()
end

-- A page found by name in the pages collection is the page pages_in reads for that name. Pages
-- 1 2 3, A1 A2 A3 (prefix "A") and 1 2 in a section without a prefix, which A's prefix covers:
-- its pages are "A:1" and "A:2", and the first section's ":1" to ":3".
do
    local doc = app.documents:add { page_count = 8, facing_pages = false }
    doc.sections:add { page = doc.pages[4], start_number = 1, prefix = "A" }
    doc.sections:add { page = doc.pages[7], start_number = 1 }
    for _, case in ipairs { { "3", 3 }, { "A1", 4 }, { "A:A1", 4 }, { ":1", 1 }, { "A:1", 7 }, { "A:2", 8 },
                            { ":2", 2 }, { "+7", 7 }, { "A:3", nil }, { "B:1", nil } } do
        local found = doc.pages[case[1]]
        check((found and found.document_index) == case[2], "pages[\"" .. case[1] .. "\"] is",
              found and found.document_index or "nil")
        if case[2] then
            local read = doc:pages_in(case[1])
            check(#read == 1 and read[1] == found, "pages_in", case[1])
        end
    end
    doc:close()
end

-- A section's start number is the number of its first page, also where it numbers on from the
-- section before: 3 1 2 | 3 4 (numbering on) | 9 | 10 (numbering on, after a start of 9).
do
    local doc = app.documents:add { page_count = 7, facing_pages = true, start_page_number = 3 }
    doc.sections:add { page = doc.pages[2], start_number = 1 }
    doc.sections:add { page = doc.pages[4] }
    doc.sections:add { page = doc.pages[6], start_number = 9 }
    doc.sections:add { page = doc.pages[7], prefix = "C" }
    local starts = {}
    for _, section in ipairs(doc.sections) do
        check(section.page.numbering[5] == section.start_number, "section at page", section.page.document_index,
              "starts at", section.start_number, "its page is", section.page.numbering[5])
        starts[#starts + 1] = section.start_number
    end
    check(table.concat(starts, " ") == "3 1 3 9 10", "start numbers", table.concat(starts, " "))
    doc:close()
end
