-- What a page carries goes with its copy on every road a page takes: page and spread duplicates
-- and moves within the document and into another one, a spread made a master, and masters
-- copied or moved into another document, under either binding. Undo gives back what was.
-- The command line passes the script version it gave the program:
--
--     quire run --script-version V tests/scripts/carried.lua V

local version = tonumber(arg[1])
assert(version, "usage: carried.lua VERSION")

-- Every setting a script gives one page, and how to read it back as text.
local function settle(page, master)
    page.label = "src"
    page:set{ optional = true, snapshot_blending = "linear", layout_policy = "scale", color_label = "Red" }
    if master then page.master = master end
    local left = page.geometric_bounds[2]
    page.geometric_bounds = { 0, left, 500, left + 400 }
    page.margins:set{ top = 30, bottom = 40, left = 20, right = 25 }
    page.margins:set{ column_count = 2, column_gutter = 10, column_direction = "vertical" }
    page.margins.column_positions = { 0, 150, 160, 430 }
    page.guides:add{ orientation = "horizontal", position = 50 }
    page.resolution = 144
end
local function describe(page)
    local m = page.margins
    local s = page.section
    local b = page.geometric_bounds
    local guides = {}
    for _, g in ipairs(page.guides) do guides[#guides + 1] = g.orientation .. " " .. g.position end
    return string.format("%s %s %s %s | %gx%g %s %g | %g %g %g %g %d %g %s %s | %s | %s",
        tostring(page.optional), page.snapshot_blending, page.layout_policy, page.color_label,
        b[4] - b[2], b[3] - b[1], page.master and page.master.name or "none", page.resolution, m.top, m.bottom,
        m.left, m.right, m.column_count, m.column_gutter, m.column_direction,
        table.concat(m.column_positions, " "), table.concat(guides, ", "),
        (s and s.page == page) and (s.start_number .. " " .. s.style .. " " .. s.prefix) or "no section")
end
local carried = "true linear scale Red | 400x500 "
local columns = " | 30 40 20 25 2 10 vertical 0.0 150.0 160.0 430.0 | horizontal 50.0 | "
local settled = carried .. "A-Body 144" .. columns
local section = settled .. "7 lower_roman X-"
local noSection = settled .. "no section"
local onMaster = carried .. "none 144" .. columns .. "no section"
-- Into a document of another page size the copy takes that document's margins and columns,
-- one column over the 400 pt page less 72 pt of margins.
local ownColumns = " | 36 36 36 36 1 12 horizontal 0.0 328.0 | horizontal 50.0 | "

-- D: four facing pages with master A-Body and master B-Page, page 2 settled and starting a
-- section; the first page of B-Page settled too. O: facing pages 1 | 2 with master A-Other;
-- A5 likewise, of the A5 page size.
local function documents(binding)
    local D = app.documents:add{ page_count = 4, facing_pages = true }
    local O = app.documents:add{ page_count = 2, facing_pages = true }
    local A5 = app.documents:add{ page_count = 2, facing_pages = true, page_size = "A5" }
    D.setup.binding, O.setup.binding, A5.setup.binding = binding, binding, binding
    local body = D.masters:add{ name = "Body", page_count = 2 }
    local B = D.masters:add{ name = "Page", page_count = 2 }
    O.masters:add{ name = "Other", page_count = 2 }
    settle(D.pages[2], body)
    D.sections:add{ page = D.pages[2], start_number = 7, style = "lower_roman", prefix = "X-" }
    settle(B.pages[1])
    B.pages[1].label = "msrc"
    return D, O, B, A5
end

-- Every page and master page of the documents, described.
local function everything(...)
    local out = {}
    for _, doc in ipairs{ ... } do
        for _, p in ipairs(doc.pages) do out[#out + 1] = p.label .. ":" .. describe(p) end
        for _, m in ipairs(doc.masters) do
            for _, p in ipairs(m.pages) do out[#out + 1] = m.name .. p.label .. ":" .. describe(p) end
        end
    end
    return table.concat(out, "\n")
end

-- The pages labelled so in the document, on its masters when masters.
local function labelled(doc, label, masters)
    local found = {}
    local function look(p)
        if p.label == label then found[#found + 1] = p end
    end
    if masters then
        for _, m in ipairs(doc.masters) do for _, p in ipairs(m.pages) do look(p) end end
    else
        for _, p in ipairs(doc.pages) do look(p) end
    end
    return found
end

-- The one page labelled so that was not there before.
local function copyIn(doc, label, masters, earlier, case)
    local found
    for _, p in ipairs(labelled(doc, label, masters)) do
        local old = false
        for _, e in ipairs(earlier) do old = old or e == p end
        if not old then
            assert(not found, case .. ": one copy")
            found = p
        end
    end
    return found
end

-- Each road: what it does, where the copy lies (0 for the moved page itself, D or O), whether
-- on a master, and how the copy reads.
local roads = {
    { "page duplicate", function(D, O) D.pages[2]:duplicate{} end, "D", false, noSection },
    { "page duplicate into O", function(D, O) D.pages[2]:duplicate{ reference = O } end, "O", false, section },
    { "page move", function(D, O) D.pages[2]:move{ at = "end" } end, "D", false, section, true },
    { "page move into O", function(D, O) D.pages[2]:move{ reference = O } end, "O", false, section },
    { "pages duplicate into O", function(D, O) D.pages:duplicate({ D.pages[2], D.pages[3] }, { reference = O }) end,
        "O", false, section },
    { "spread duplicate", function(D, O) D.spreads[2]:duplicate{} end, "D", false, noSection },
    { "spread duplicate into O", function(D, O) D.spreads[2]:duplicate{ reference = O } end, "O", false, section },
    { "spread move", function(D, O) D.spreads[2]:move{ at = "beginning" } end, "D", false, section, true },
    { "spread move into O", function(D, O) D.spreads[2]:move{ reference = O } end, "O", false, section },
    { "spread duplicate into A5", function(D, O, B, A5) D.spreads[2]:duplicate{ reference = A5 } end, "A5", false,
        carried .. "A-Body 144" .. ownColumns .. "7 lower_roman X-" },
    { "spreads move into O", function(D, O) D.spreads:move({ D.spreads[2], D.spreads[1] }, { reference = O }) end,
        "O", false, section },
    -- A master's pages start no section and show no master of the document's pages.
    { "spread made a master", function(D, O) D.spreads[2]:duplicate{ at = "after", reference = D.masters[1] } end,
        "D", true, settled .. "no section" },
    { "spread made a master in O", function(D, O) D.spreads[2]:duplicate{ at = "after", reference = O.masters[1] } end,
        "O", true, settled .. "no section" },
    { "spread moved next to a master of O", function(D, O) D.spreads[2]:move{ at = "after", reference = O.masters[1] } end,
        "O", true, settled .. "no section" },
    { "master duplicate", function(D, O, B) B:duplicate{} end, "D", true, onMaster, false, "msrc" },
    { "master duplicate into O", function(D, O, B) B:duplicate{ reference = O } end, "O", true, onMaster, false, "msrc" },
    { "master move into O", function(D, O, B) B:move{ reference = O } end, "O", true, onMaster, false, "msrc" },
}

for _, binding in ipairs{ "left_to_right", "right_to_left" } do
    for _, road in ipairs(roads) do
        local name, run, where, masters, expected, moves, label = table.unpack(road, 1, 7)
        label = label or "src"
        local D, O, B, A5 = documents(binding)
        local case = binding .. ", " .. name
        local source = D.pages[2]
        local into = ({ D = D, O = O, A5 = A5 })[where]
        local earlier = labelled(into, label, masters)
        local before = everything(D, O, A5)
        run(D, O, B, A5)
        local copy = moves and source or copyIn(into, label, masters, earlier, case)
        assert(copy, case .. ": no copy")
        local got = describe(copy)
        assert(got == expected, case .. ": the copy reads\n  " .. got .. "\nand not\n  " .. expected)
        app:undo()
        local after = everything(D, O, A5)
        assert(after == before, case .. ": undo gives back\n" .. after .. "\nand not\n" .. before)
        D:close()
        O:close()
        A5:close()
    end
end
print("carried: every road keeps what the page carries (version " .. version .. ")")
