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
