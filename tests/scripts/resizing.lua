-- A page's frames after its size changes, on each road a size change takes and under each
-- layout policy. Every row starts from the same layout and gives the frames' bounds afterwards.
--
--     quire run tests/scripts/resizing.lua
--
-- The layout: a facing-pages document of three 400 x 600 pages. The page under test is the
-- right-hand page of the second spread: in spread coordinates it spans x 0..400 and
-- y -300..300, the spine at x = 0 and the spread's origin at its left edge's middle. It shows
-- a two-page master, and carries
--   A {100, 100, 200, 200}: pinned to both sides across, to the bottom with its height down;
--   L {400, 250, 500, 350}: pinned to the right side across, and locked;
--   a vertical ruler guide at 100.
-- Frame bounds read {top, left, bottom, right} from the page's top-left corner.
--
-- A page changes size about its spread's origin, so a right-hand page keeps its left edge on
-- the spine and its vertical centre. Going to 600 x 1024 it spans x 0..600, y -512..512
-- (top-left corner (0, -512)); going to 600 x 600 it spans x 0..600, y -300..300.
-- In spread coordinates A spans x 100..200, y -200..-100 and L x 250..350, y 100..200.

local function near(a, b)
    return math.abs(a - b) < 1e-6
end

local function layout(policy)
    local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 3, facing_pages = true }
    local master = doc.masters:add{ page_count = 2 }
    local page = doc.pages[3]
    page.master = master
    -- A page that follows its master takes the master page's policy.
    master.pages[2].layout_policy = policy == "follow_master" and "object_based" or "off"
    page.layout_policy = policy
    local a = page.frames:add{ bounds = { 100, 100, 200, 200 },
        horizontal_constraint = { "pin_start", "pin_end" }, vertical_constraint = { "fixed_size", "pin_end" } }
    local l = page.frames:add{ bounds = { 400, 250, 500, 350 }, horizontal_constraint = { "pin_end" } }
    l.locked = true
    local guide = page.guides:add{ orientation = "vertical", position = 100 }
    return doc, page, { A = a, L = l }, guide, master
end

-- The roads: each changes the page under test to the size it names.
local roads = {
    one = function(doc) doc.setup.page_width = 600 end, -- 600 x 600
    two = function(doc) doc.setup:set{ page_width = 600, page_height = 1024 } end,
    named = function(doc) doc.setup.page_size = "Fire/Nook" end, -- 600 x 1024
    bounds = function(doc, page) page.geometric_bounds = { 0, 0, 1024, 600 } end,
    master = function(doc, page, master) master.pages[2].geometric_bounds = { 0, 0, 1024, 600 } end,
}
local tall = { "two", "named", "bounds", "master" } -- the roads to 600 x 1024

-- Under each policy: the bounds of A and L and the guide's position at 600 x 1024 (`tall`)
-- and at 600 x 600 (`one`). A locked frame is neither moved nor resized by any rule, so L
-- keeps its place in the spread: y 100..200 is 612..712 from the top at 600 x 1024.
local L_tall, L_one = { 612, 250, 712, 350 }, { 400, 250, 500, 350 }
local expected = {
    -- Nothing follows the page: A keeps x 100..200, y -200..-100, that is 312..412 from the
    -- top of the taller page.
    off = { tall = { A = { 312, 100, 412, 200 }, L = L_tall, guide = 100 },
        one = { A = { 100, 100, 200, 200 }, L = L_one, guide = 100 } },
    -- The centre moves from (200, 0) to (300, 0): A and the guide move by 100 across.
    recenter = { tall = { A = { 312, 200, 412, 300 }, L = L_tall, guide = 200 },
        one = { A = { 100, 200, 200, 300 }, L = L_one, guide = 200 } },
    -- Across, both sides pinned: A keeps 100 from the left and 200 from the right, so it
    -- spans 100..400. Down, height and bottom margin kept: the bottom edge moves by
    -- 512 - 300 = 212, A spans y 12..112 (524..624 from the top); at 600 x 600 it stays.
    -- The guide has no constraints of its own, so it keeps its place in proportion: at
    -- x = 100 with no width it moves by (0 + 600) * 100 / (0 + 400) - 100 = 50.
    object_based = { tall = { A = { 524, 100, 624, 400 }, L = L_tall, guide = 150 },
        one = { A = { 100, 100, 200, 400 }, L = L_one, guide = 150 } },
    -- The items' content on the page: their union with the page centre (200, 300) is
    -- x 100..350, y 100..500; with its mirror through the centre x 50..350, y 100..500; grown
    -- by its least distance to the page's edge (50) it is x 0..400, y 50..550, in the spread
    -- y -250..250, centre (200, 0). At 600 x 1024 the smaller ratio is 600 / 400 = 1.5 (the
    -- other 1024 / 500): A's corners go to ((100 - 200) * 1.5 + 300, -200 * 1.5) = (150, -300)
    -- and (300, -150), that is 212..362 from the top. At 600 x 600 the smaller is
    -- 600 / 500 = 1.2: (180, -240) and (300, -120), 60..180 from the top. The guide at
    -- x = 100 goes to (100 - 200) * 1.5 + 300 = 150, or (100 - 200) * 1.2 + 300 = 180.
    scale = { tall = { A = { 212, 150, 362, 300 }, L = L_tall, guide = 150 },
        one = { A = { 60, 180, 180, 300 }, L = L_one, guide = 180 } },
    -- One guide at a quarter of the width takes the whole growth of 200 and moves with it;
    -- A starts at the guide and moves with it to 300..400. There is no horizontal guide, so
    -- nothing changes down the page: A keeps y -200..-100.
    guide_based = { tall = { A = { 312, 300, 412, 400 }, L = L_tall, guide = 300 },
        one = { A = { 100, 300, 200, 400 }, L = L_one, guide = 300 } },
    -- The master page's policy is object based: as object_based.
    follow_master = { tall = { A = { 524, 100, 624, 400 }, L = L_tall, guide = 150 },
        one = { A = { 100, 100, 200, 400 }, L = L_one, guide = 150 } },
}

local function check(label, got, want)
    for i = 1, 4 do
        assert(near(got[i], want[i]), label .. ": reads {" .. table.concat(got, ", ") .. "}, expected {"
            .. table.concat(want, ", ") .. "}")
    end
end

local function run(policy, road, want, size)
    local doc, page, frames, guide, master = layout(policy)
    local before = {}
    for name, frame in pairs(frames) do before[name] = frame.bounds end
    roads[road](doc, page, master)
    local label = policy .. " by " .. road
    local b = page.geometric_bounds
    check(label .. ": the page", b, size)
    for name, frame in pairs(frames) do
        assert(frame.page == page, label .. ": frame " .. name .. " left its page")
        check(label .. ": frame " .. name, frame.bounds, want[name])
    end
    assert(near(guide.position, want.guide), label .. ": the guide stands at " .. guide.position)
    -- One step, which one undo takes back.
    app:undo()
    check(label .. ": the page after undo", page.geometric_bounds, { -300, 0, 300, 400 })
    for name, frame in pairs(frames) do check(label .. ": frame " .. name .. " after undo", frame.bounds, before[name]) end
    doc:close()
end

for _, policy in ipairs{ "off", "recenter", "object_based", "scale", "guide_based", "follow_master" } do
    local want = expected[policy]
    for _, road in ipairs(tall) do
        run(policy, road, want.tall, { -512, 0, 512, 600 })
    end
    run(policy, "one", want.one, { -300, 0, 300, 600 })
end

-- The guide-based policy's share at one vertical guide of a single 400 wide page. Across,
-- frames read their left and right sides from the page's left edge; the page changes size
-- about its centre, and everything first keeps its place against the page's left edge.
-- Growing, the guide takes the whole growth: at 100 (a quarter) it moves with it and the share
-- goes in before it; at 300 (three quarters) it stays and the share goes in after it. A frame
-- that only touches the guide keeps to its own side, so frames abutting at the guide still abut.
-- Shrinking, every frame that reaches the guide gives up the share, one that would be left
-- without width is left as it was, and the guide goes back to its place in proportion.
do
    local rows = {
        -- guide, new width, the guide after, { frame before, frame after }...
        { 100, 600, 300, {
            { { 20, 60 }, { 20, 60 } }, -- before the guide: stays
            { { 50, 100 }, { 50, 300 } }, -- ends at the guide: stretches with it by 200
            { { 100, 150 }, { 300, 350 } }, -- starts at the guide: moves with it
            { { 80, 120 }, { 80, 320 } }, -- crosses it: stretches
            { { 140, 190 }, { 340, 390 } }, -- beyond it: moves
        } },
        { 300, 600, 300, {
            { { 220, 260 }, { 220, 260 } }, -- before the guide: stays
            { { 250, 300 }, { 250, 300 } }, -- ends at the guide: stays with it
            { { 300, 350 }, { 300, 550 } }, -- starts at the guide: stretches by 200
            { { 280, 320 }, { 280, 520 } }, -- crosses it: stretches
            { { 340, 390 }, { 540, 590 } }, -- beyond it: moves
        } },
        -- To 360: the share is -40; the guide moves to 60, then back to 0.25 * 360 = 90.
        { 100, 360, 90, {
            { { 20, 60 }, { 20, 60 } }, -- before the guide: stays
            { { 50, 100 }, { 50, 60 } }, -- ends at the guide: gives up 40
            { { 100, 150 }, { 100, 110 } }, -- starts at the guide: gives up 40
            { { 80, 120 }, { 80, 120 } }, -- 40 wide: would be left without width, so stays
            { { 140, 190 }, { 100, 150 } }, -- beyond it: moves by -40
        } },
    }
    for _, row in ipairs(rows) do
        local at, width, guideAfter, frames = row[1], row[2], row[3], row[4]
        local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 1, facing_pages = false }
        local page = doc.pages[1]
        page.layout_policy = "guide_based"
        local guide = page.guides:add{ orientation = "vertical", position = at }
        local made = {}
        for i, f in ipairs(frames) do
            made[i] = page.frames:add{ bounds = { 100 + 10 * i, f[1][1], 150 + 10 * i, f[1][2] } }
        end
        doc.setup.page_width = width
        local label = "a guide at " .. at .. " to " .. width
        assert(near(guide.position, guideAfter), label .. ": the guide stands at " .. guide.position)
        for i, f in ipairs(frames) do
            check(label .. ": frame " .. f[1][1] .. ".." .. f[1][2], made[i].bounds,
                { 100 + 10 * i, f[2][1], 150 + 10 * i, f[2][2] })
        end
        doc:close()
    end
end

-- A page that grows over the next one pushes it along, and the next page's frames go with it,
-- also those the grown page now covers. The second spread holds three 400 x 600 pages,
-- x -400..0, 0..400 and 400..800; F {100, 10, 200, 60} on the third spans x 410..460.
do
    local rows = {
        -- The middle page grows to 500 about the spine, to 0..500, over x 400..500 of the
        -- third, which is pushed by 100 to 500..900.
        { "the middle page's bounds", function(doc, spread)
            spread.pages[2].geometric_bounds = { -300, 0, 300, 500 }
        end, { -300, 500, 300, 900 } },
        -- The third page is 300 wide first (pushed back to 400..700); the document's pages of
        -- 400 grow to 500, the middle one to 0..500, and the third, of another size, keeps its
        -- size and is pushed by 100 to 500..800.
        { "the page size, beside a page of another size", function(doc, spread)
            doc.setup.page_width = 500
        end, { -300, 500, 300, 800 }, function(spread) spread.pages[3].geometric_bounds = { -300, 0, 300, 300 } end },
        -- Unsided pages, the spread's origin at its centre: x -600..-200, -200..200, 200..600.
        -- The middle page grows about the origin to -250..250, over both neighbours; abutting
        -- again, it goes to -200..300 and the third to 300..700, and the spread, x -600..700,
        -- is centred again by -50: the first page spans -650..-250, the third 250..650.
        { "an unsided middle page's bounds", function(doc, spread)
            spread.pages[2].geometric_bounds = { -300, -250, 300, 250 }
        end, { -300, 250, 300, 650 }, nil, { first = { -300, -650, 300, -250 } } },
        -- The third page 300 wide first; the pages of 400 grow to 500. Side by side again, the
        -- pages of 500, 500 and 300 span 1300 about the origin: -650..-150, -150..350, 350..650.
        { "unsided pages: the page size, beside a page of another size", function(doc, spread)
            doc.setup.page_width = 500
        end, { -300, 350, 300, 650 }, function(spread) spread.pages[3].geometric_bounds = { -300, 0, 300, 300 } end,
            { first = { -300, -650, 300, -150 } } },
    }
    for _, row in ipairs(rows) do
        local label, change, third, before, single = row[1], row[2], row[3], row[4], row[5]
        local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 3, facing_pages = not single }
        local spread = doc.spreads[2]
        spread.page_count = 3
        for _, page in ipairs(spread.pages) do page.layout_policy = "off" end
        if before then before(spread) end
        local frame = spread.pages[3].frames:add{ bounds = { 100, 10, 200, 60 } }
        change(doc, spread)
        check(label .. ": the third page", spread.pages[3].geometric_bounds, third)
        if single then check(label .. ": the first page", spread.pages[1].geometric_bounds, single.first) end
        assert(frame.page == spread.pages[3], label .. ": the frame stayed behind on another page")
        check(label .. ": the frame", frame.bounds, { 100, 10, 200, 60 })
        doc:close()
    end
end

-- Width and height set together are one change of size, laid out once: as a named size of the
-- same dimensions does it. A single 400 x 600 page spans x -200..200, y -300..300 and goes to
-- 320 x 480, x -160..160, y -240..240 (top-left (-160, -240)). Were the width changed first,
-- E would lie beside the narrower page and be put back against it when the height changed,
-- before its rule moved it again; under policy off, F would be put back in proportion.
do
    local roads = {
        two = function(doc) doc.setup:set{ page_width = 320, page_height = 480 } end,
        named = function(doc) doc.setup.page_size = "iPhone" end, -- 320 x 480
    }
    local rows = {
        -- E {500, 365, 580, 395} spans x 165..195, y 200..280, pinned to the right and the
        -- bottom. Across: it moves with the right edge by -40 to 125..155, then its left side
        -- keeps its distance to the right edge scaled by 320 / 400: it grows by
        -- (200 - 165) * (320 / 400 - 1) = -7, to 132..155. Down: by -60 to 140..220, then by
        -- (300 - 200) * (480 / 600 - 1) = -20 at the top, to 160..220.
        { "object_based", { 500, 365, 580, 395 }, { 400, 292, 460, 315 } },
        -- F {100, 100, 200, 200} spans x -100..0, y -200..-100 and stays there.
        { "off", { 100, 100, 200, 200 }, { 40, 60, 140, 160 } },
    }
    for _, row in ipairs(rows) do
        local policy, from, want = row[1], row[2], row[3]
        for road, change in pairs(roads) do
            local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 1, facing_pages = false }
            local page = doc.pages[1]
            page.layout_policy = policy
            local frame = page.frames:add{ bounds = from, horizontal_constraint = { "pin_end" },
                vertical_constraint = { "pin_end" } }
            change(doc)
            local label = policy .. " by " .. road
            check(label .. ": the page", page.geometric_bounds, { -240, -160, 240, 160 })
            assert(frame.page == page, label .. ": the frame left its page")
            check(label .. ": the frame", frame.bounds, want)
            doc:close()
        end
    end
end

-- A frame beside the page is kept at its place against the page, and the frames on the page are
-- left to the page's rule alone, also when the page takes its rule from its master page. A
-- single 400 wide page spans x -200..200 and goes to 600, x -300..300: its centre stays, so
-- under re-centring F {100, 100, 200, 200} (x -100..0) stays where it is, 200..300 from the
-- new left edge. B, on no page, reads its bounds in the spread: it spans x -350..-250, 50 left
-- of the page, and keeps that distance at x -450..-350.
do
    for _, viaMaster in ipairs{ false, true } do
        local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 1, facing_pages = false }
        local page = doc.pages[1]
        if viaMaster then
            local master = doc.masters:add{ page_count = 1 }
            page.master = master
            master.pages[1].layout_policy = "recenter"
            page.layout_policy = "follow_master"
        else
            page.layout_policy = "recenter"
        end
        local frame = page.frames:add{ bounds = { 100, 100, 200, 200 } }
        local beside = page.frames:add{ bounds = { 100, -150, 200, -50 } }
        doc.setup.page_width = 600
        local label = viaMaster and "re-centring from the master page" or "re-centring"
        check(label .. ": the frame on the page", frame.bounds, { 100, 200, 200, 300 })
        check(label .. ": the frame beside it", beside.bounds, { -200, -450, -100, -350 })
        doc:close()
    end
end

-- A page that follows a guide-based master page follows the master page's guides, on every road:
-- the master page's own rule moves them, and the page keeps none of its own. The right-hand
-- master page's vertical guide at 100, a quarter of 400, takes the whole growth to 600; F
-- {100, 150, 200, 250} on the right-hand page of the second spread lies beyond it and moves by
-- 200, to 350..450, as does the master page's own frame.
do
    local roads = {
        { "the page width", function(doc) doc.setup.page_width = 600 end },
        { "width and height", function(doc) doc.setup:set{ page_width = 600, page_height = 600 } end },
        { "the page's bounds", function(doc, page) page.geometric_bounds = { 0, 0, 600, 600 } end },
        { "the master page's bounds", function(doc, page, master)
            master.pages[2].geometric_bounds = { 0, 0, 600, 600 }
        end },
    }
    for _, road in ipairs(roads) do
        local label, change = "guide-based master page, by " .. road[1], road[2]
        local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 3, facing_pages = true }
        local master = doc.masters:add{ page_count = 2 }
        for _, page in ipairs(doc.pages) do page.master = master end
        master.pages[2].layout_policy = "guide_based"
        local guide = master.pages[2].guides:add{ orientation = "vertical", position = 100 }
        local own = master.pages[2].frames:add{ bounds = { 100, 150, 200, 250 } }
        local page = doc.pages[3]
        local frame = page.frames:add{ bounds = { 100, 150, 200, 250 } }
        change(doc, page, master)
        check(label .. ": the page", page.geometric_bounds, { -300, 0, 300, 600 })
        check(label .. ": the frame", frame.bounds, { 100, 350, 200, 450 })
        if road[1] ~= "the page's bounds" then
            assert(near(guide.position, 300), label .. ": the master page's guide stands at " .. guide.position)
            check(label .. ": the master page's frame", own.bounds, { 100, 350, 200, 450 })
        end
        app:undo()
        check(label .. ": the frame after undo", frame.bounds, { 100, 150, 200, 250 })
        doc:close()
    end
end

-- A page that follows a scaling master page scales its frames from its own content, on every
-- road, whatever lies on the master page. F {100, 100, 200, 200} on the right-hand page of the
-- second spread spans x 100..200, y -200..-100: with the page's centre (200, 0) and its mirror
-- the content is x 100..300, y -200..200, grown by 100 to the whole page. At 600 x 600 the
-- smaller ratio is 1, and the centre goes to (300, 0): F moves by 100. The master page's own
-- content (a frame across its lower part) would give the ratio 1.5, and no content at all a
-- stretch of the width.
do
    local roads = {
        { "the page width", function(doc) doc.setup.page_width = 600 end },
        { "the page's bounds", function(doc, page) page.geometric_bounds = { 0, 0, 600, 600 } end },
        { "the master page's bounds", function(doc, page, master)
            master.pages[2].geometric_bounds = { 0, 0, 600, 600 }
        end },
    }
    for _, masterFrame in ipairs{ false, true } do
        for _, road in ipairs(roads) do
            local label = "scaling master page" .. (masterFrame and " with a frame" or "") .. ", by " .. road[1]
            local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 3, facing_pages = true }
            local master = doc.masters:add{ page_count = 2 }
            for _, page in ipairs(doc.pages) do page.master = master end
            master.pages[2].layout_policy = "scale"
            if masterFrame then master.pages[2].frames:add{ bounds = { 250, 50, 350, 350 } } end
            local page = doc.pages[3]
            local frame = page.frames:add{ bounds = { 100, 100, 200, 200 } }
            road[2](doc, page, master)
            check(label .. ": the page", page.geometric_bounds, { -300, 0, 300, 600 })
            check(label .. ": the frame", frame.bounds, { 100, 200, 200, 300 })
            doc:close()
        end
    end
end

-- A master made by a script has the document's margins and columns as its own: drawn on its
-- own it shows their guides, and its columns, and those of the page that follows it, fit its
-- margin box again when it grows by exactly its two side margins. Margins 50 at each side of
-- a 400 wide page leave a box of 300: two columns with a gutter of 20 are 140 wide, edges
-- 0, 140, 160, 300. At 500 wide the box is 400: the widths scale by (400 - 20) / 280, edges
-- 0, 190, 210, 400.
do
    local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 1, facing_pages = false,
        margin_left = 50, margin_right = 50, margin_top = 30, margin_bottom = 30, column_count = 2,
        column_gutter = 20 }
    local master = doc.masters:add{ page_count = 1 }
    local page = doc.pages[1]
    page.master = master
    local function columns(label, p, want)
        local got = p.margins.column_positions
        assert(#got == #want, label .. ": " .. #got .. " column edges")
        for i = 1, #want do
            assert(near(got[i], want[i]), label .. ": edges {" .. table.concat(got, ", ") .. "}")
        end
    end
    columns("the master page", master.pages[1], { 0, 140, 160, 300 })
    doc.setup.page_width = 500
    columns("the master page at 500", master.pages[1], { 0, 190, 210, 400 })
    columns("the page that follows it at 500", page, { 0, 190, 210, 400 })

    local drawing = os.tmpname() .. ".svg"
    master:draw(drawing)
    local file = assert(io.open(drawing))
    local svg = file:read("a")
    file:close()
    os.remove(drawing)
    -- The guides' colours: the margins' Magenta and the columns' Violet.
    assert(svg:find("stroke:rgb(100%,0%,100%)", 1, true), "the master draws no margin guides")
    assert(svg:find("stroke:rgb(60%,40%,100%)", 1, true), "the master draws no column guides")
    doc:close()
end

print("resizing: every road under every policy")

-- A spread scaled on its own keeps its scale through a change of the document's size: its
-- pages still read resolution 36 (a scale of two) and take the new size, the other spreads
-- read 72. The second spread's pages of 400 x 600 span x -400..0 and 0..400; at 500 wide,
-- x -500..0 and 0..500, on every road that changes the size.
do
    local roads = {
        one = function(doc) doc.setup.page_width = 500 end,
        two = function(doc) doc.setup:set{ page_width = 500, page_height = 700 } end,
        named = function(doc) doc.setup.page_size = "Fire/Nook" end, -- 600 x 1024
    }
    local sizes = { one = { 500, 600 }, two = { 500, 700 }, named = { 600, 1024 } }
    for _, road in ipairs{ "one", "two", "named" } do
        local doc = app.documents:add{ page_width = 400, page_height = 600, page_count = 3, facing_pages = true }
        local spread = doc.spreads[2]
        spread.pages[1].resolution = 36
        roads[road](doc)
        local w, h = sizes[road][1], sizes[road][2]
        for i, page in ipairs(spread.pages) do
            assert(near(page.resolution, 36), road .. ": page " .. i .. " of the scaled spread reads " .. page.resolution)
            check(road .. ": page " .. i .. " of the scaled spread", page.geometric_bounds,
                { -h / 2, i == 1 and -w or 0, h / 2, i == 1 and 0 or w })
        end
        assert(near(doc.pages[1].resolution, 72), road .. ": the first spread reads " .. doc.pages[1].resolution)
        app:undo()
        assert(near(spread.pages[2].resolution, 36), road .. ": after undo " .. spread.pages[2].resolution)
        check(road .. ": the page after undo", spread.pages[2].geometric_bounds, { -300, 0, 300, 400 })
        doc:close()
    end
end
