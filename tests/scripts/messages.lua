-- What a refused request tells the script, through the program: each message names the
-- property, parameter or method refused and what to give, keeps the text of the command that
-- refused it, and the refusal changes nothing.
--
--     quire run tests/scripts/messages.lua

local doc = app.documents:add{ page_count = 3 }
local page = doc.pages[1]
local spread = doc.spreads[1]
-- A spread that holds as many pages as a spread can.
local full = app.documents:add{ page_count = 2 }.spreads[1]
full:set{ island = true }
full.page_count = 10
local folder = os.tmpname()
os.remove(folder)
local a, b = folder .. "-a.png", folder .. "-b.png"
-- A plain file where a folder would have to be.
local plain = folder .. "-plain"
assert(io.open(plain, "w")):close()

local length = 'a length: a number of points such as 12, or text with a unit in lower case '
    .. '(pt, in, mm, cm or p) such as "1.5mm"'

local cases = {
    -- The property that failed is named, not the first of the request, nor a module's code.
    { function() page:set{ optional = 3, label = "x" } end, 0x770d,
        "page.optional got a value of the wrong kind; give true or false." },
    { function() page:move{ at = "after", reference = doc } end, 0x770d,
        "page.reference got a value of the wrong kind; give a page or a spread to go before or after, "
            .. "or a spread, a master or a document to go to its beginning or end." },
    { function() return doc.masters:add{}.pages[1]:get{ "index", "numbering" } end, 0x7797,
        "page.numbering does not apply to this object." },
    -- A property that can only be read says so, whatever value is given.
    { function() page.side = "left" end, 0x1, "page.side failed: the property can only be read, not set." },
    { function() page:set{ label = "x", numbering = page.numbering } end, 0x1,
        "page.numbering failed: the property can only be read, not set." },
    { function() page.bounds = page.bounds end, 0x1, "page.bounds failed: the property can only be read, not set." },
    -- A value of the names that the object does not take names those it takes.
    { function() app.presets[1].intent = "digital" end, 0x1,
        'preset.intent failed; give "print" or "web", the intents a preset takes.' },
    -- The limit that the command names reaches the script.
    { function() spread.page_count = 11 end, 0x502,
        "spread.page_count failed: A spread can have at most 10 pages." },
    { function() full.pages:add{} end, 0x502, "page.add failed: A spread can have at most 10 pages." },
    { function() doc.pages[1]:move{ at = "after", reference = full.pages[3] } end, 0x502,
        "page.move failed: A spread can have at most 10 pages." },
    -- Each kind of value says which kind it takes, and lengths name their units.
    { function() doc.setup.page_height = "3MM" end, 0x770d,
        'setup.page_height got a value of the wrong kind: "3MM" is not a length; give ' .. length .. "." },
    { function() doc.margins.top = "10px" end, 0x770d,
        'margins.top got a value of the wrong kind: "10px" is not a length; give ' .. length .. "." },
    { function() doc.setup.bleed_top = "1,5mm" end, 0x770d,
        'setup.bleed_top got a value of the wrong kind: "1,5mm" is not a length; give ' .. length .. "." },
    { function() doc.setup.facing_pages = 3 end, 0x770d,
        "setup.facing_pages got a value of the wrong kind; give true or false." },
    { function() spread.island = "yes" end, 0x770d,
        'spread.island got a value of the wrong kind: "yes" is not a boolean; give true or false.' },
    { function() doc.setup.page_count = 0 end, 0x7711,
        "setup.page_count got a value out of range; give a whole number within its limits, which "
            .. "docs/scripting.md gives." },
    { function() doc.setup.page_count = 2.5 end, 0x7711,
        "setup.page_count got a value out of range: 2.5 is not a whole number; give a whole number such as 3." },
    { function() app.documents:add{ column_count = 1.5 } end, 0x7711,
        "document.column_count got a value out of range: 1.5 is not a whole number; give a whole number such as 3." },
    { function() doc.setup.page_count = "many" end, 0x770d,
        'setup.page_count got a value of the wrong kind: "many" is not a whole number; give a whole number such as 3.' },
    { function() doc.setup.page_size = 3 end, 0x770d,
        'setup.page_size got a value of the wrong kind; give a page size\'s name such as "Letter" (app.page_sizes lists them).' },
    { function() page.resolution = "high" end, 0x770d,
        'page.resolution got a value of the wrong kind: "high" is not a number; give a number such as 72.' },
    { function() page.geometric_bounds = 5 end, 0x770d,
        "page.geometric_bounds got a value of the wrong kind; give a list of four lengths "
            .. "{top, left, bottom, right} such as {0, 0, 792, 612}." },
    { function() app.documents:add{ page_size = "A44" } end, 0x770d,
        'document.page_size got a value of the wrong kind: no page size is called "A44"; give a page size\'s name '
            .. 'such as "Letter" (app.page_sizes lists them).' },
    { function() app.documents:add{ preset = "Flyer" } end, 0x7711,
        'document.preset got a value out of range: no preset is called "Flyer"; give a preset\'s name such as '
            .. '"[Default]" (app.presets lists them).' },
    { function() app.documents:add{ preset = 3 } end, 0x770d,
        'document.preset got a value of the wrong kind; give a preset\'s name such as "[Default]" '
            .. "(app.presets lists them)." },
    { function() page.layout_policy = "Scale" end, 0x770d,
        'page.layout_policy got a value of the wrong kind: "Scale" is none of its names; give one of "off", '
            .. '"recenter", "object_based", "scale", "guide_based", "follow_master" or "keep".' },
    -- A refusal that says why and what to give ends there, with no general advice after it.
    { function() doc.masters:add{ name = "Plain" }.pages[1]:move{ at = "end", reference = doc } end, 0x770d,
        "page.move got a value of the wrong kind: a master's page moves only among the masters: give a master "
            .. "or a master's page as the reference, or duplicate the page for a page that shows its master." },
    { function()
        local base = doc.masters:add{ name = "Base" }
        local child = doc.masters:add{ name = "Child" }
        child.pages[1].master = base
        child.pages[1]:duplicate{ at = "end", reference = base }
    end, 0x770d,
        "page.duplicate got a value of the wrong kind: it would make the master show itself: give a master "
            .. "that the page's master does not show, or take the page's master off first." },
    { function() page:move{ at = "afterr" } end, 0x770d,
        'page.at got a value of the wrong kind: "afterr" is none of its names; give one of "beginning", "end", '
            .. '"before" or "after".' },
    -- A name of another object that a method takes names that object's values.
    { function() app.documents:add{ orientation = "sideways" } end, 0x770d,
        'document.orientation got a value of the wrong kind: "sideways" is none of its names; give one of '
            .. '"portrait" or "landscape".' },
    { function() app.documents:add{ column_direction = "diagonal" } end, 0x770d,
        'document.column_direction got a value of the wrong kind: "diagonal" is none of its names; give one of '
            .. '"horizontal" or "vertical".' },
    { function() page.guides:add{ orientation = "vertical", position = "3MM" } end, 0x770d,
        'guide.position got a value of the wrong kind: "3MM" is not a length; give ' .. length .. "." },
    { function() page.frames:add{ bounds = { 0, 0, "3MM", 40 } } end, 0x770d,
        "frame.bounds got a value of the wrong kind; give a list of four lengths {top, left, bottom, right} "
            .. "such as {0, 0, 792, 612}." },
    { function() doc.masters:add{ name = "" } end, 0x770d,
        'master.name got a value of the wrong kind; give the master\'s name as a string such as "Body".' },
    -- A file that cannot be written for its folder names the folder.
    { function() doc:save(folder .. "-none/a.quire") end, 0x1,
        "document.save failed: cannot save " .. folder .. "-none/a.quire: the folder " .. folder
            .. "-none does not exist: give a path in a folder that exists." },
    { function() spread:draw(folder .. "-none/a.png") end, 0x1,
        'spread.draw failed: Cannot write "' .. folder .. '-none/a.png": the folder "' .. folder
            .. '-none" does not exist; give a path in a folder that exists.' },
    { function() doc:save(plain .. "/a.quire") end, 0x1,
        "document.save failed: cannot save " .. plain .. "/a.quire: " .. plain
            .. " is not a folder: give a path in a folder." },
    { function() spread:draw(plain .. "/a.png") end, 0x1,
        'spread.draw failed: Cannot write "' .. plain .. '/a.png": "' .. plain
            .. '" is not a folder; give a path in a folder.' },
    -- documents:add takes the set-up and margin names it applies, and refuses the others.
    { function() app.documents:add{ allow_shuffle = false } end, 0x7797,
        'document has no parameter "allow_shuffle": docs/scripting.md lists the names of each object' },
    { function() app.documents:add{ column_positions = { 0, 10 } } end, 0x7797,
        'document has no parameter "column_positions": docs/scripting.md lists the names of each object' },
    { function() app.documents:add{ top = 30 } end, 0x7797,
        'document has no parameter "top": did you mean "bleed_top", "slug_top" or "margin_top"?' },
    -- Values beyond those a method takes are refused, not dropped.
    { function() spread:draw(a, b) end, 0x770d,
        'spread.draw got 2 values without a name, and takes one: a file\'s path as a string such as '
            .. '"out/page.png"; give the others by name in one table.' },
    { function() spread:draw(a, "preview") end, 0x770d,
        'spread.draw got 2 values without a name, and takes one: a file\'s path as a string such as '
            .. '"out/page.png"; give the others by name in one table. Give that value by its name: '
            .. '{mode = "preview"}.' },
    { function() spread:draw(a, { zoom = 2 }, { mode = "preview" }) end, 0x770d,
        "spread.draw got 2 tables of named parameters; give them all in one table." },
    { function() doc.pages:add({ at = "end" }, 3) end, 0x770d,
        "page.add got a value without a name, and takes none; give its parameters by name in one table." },
    { function() app:undo(2) end, 0x770d,
        "app.undo got a value without a name, and takes none; give its parameters by name in one table." },
    { function() page:set({ optional = true }, { label = "x" }) end, 0x770d,
        "page.set got a value of the wrong kind; give one table of values by name, as x:set{name = value}." },
    { function() page:get({ "index" }, "side") end, 0x770d,
        'page.get got a value of the wrong kind; give one list of property names, as x:get{"name"}.' },
    { function() page:set{ 3 } end, 0x770d,
        "page.set got a value of the wrong kind; give each value by its property's name, as x:set{name = value}." },
    { function() page:get{ 3 } end, 0x770d,
        'page.get got a value of the wrong kind; give the properties\' names as strings, as x:get{"name"}.' },
    { function() doc.pages:add{ [2] = "end" } end, 0x770d,
        'page.add got a value of the wrong kind; give each parameter by its name, as x:move{at = "end"}.' },
    -- A mistyped name is answered with the names nearest it.
    { function() return page.nmae end, 0x7797, 'page has no property, method or collection "nmae": did you mean "name"?' },
    { function() doc.setup.page_widht = 300 end, 0x7797,
        'setup has no property "page_widht": did you mean "page_width"?' },
    { function() doc.pages:add{ att = "end" } end, 0x7797, 'page has no parameter "att": did you mean "at"?' },
    { function() spread:draw(a, { zom = 2 }) end, 0x7797, 'spread has no parameter "zom": did you mean "zoom"?' },
    { function() return doc.xyzzy end, 0x7797,
        'document has no property, method or collection "xyzzy": docs/scripting.md lists the names of each object' },
}

local before = { doc.setup.page_height, doc.margins.top, doc.setup.bleed_top, doc.setup.page_count,
    page.optional, page.label, #doc.pages, spread.page_count, #full.pages, #page.guides, #page.frames,
    #app.documents }
for i, case in ipairs(cases) do
    local ok, e = pcall(case[1])
    assert(not ok, "case " .. i .. " was taken")
    assert(type(e) == "table", "case " .. i .. ": " .. tostring(e))
    assert(e.code == case[2], ("case %d: code 0x%x, not 0x%x: %s"):format(i, e.code, case[2], e.message))
    assert(e.message == case[3], ("case %d:\n  got  %s\n  want %s"):format(i, e.message, case[3]))
end
local after = { doc.setup.page_height, doc.margins.top, doc.setup.bleed_top, doc.setup.page_count,
    page.optional, page.label, #doc.pages, spread.page_count, #full.pages, #page.guides, #page.frames,
    #app.documents }
for i = 1, #before do
    assert(before[i] == after[i], "a refusal changed value " .. i)
end
assert(not io.open(a) and not io.open(b), "a refused drawing wrote a file")

-- A page size that the margins of a page do not fit is refused for the margins, with the room
-- they take; one outside every page's limits for those limits.
page.margins:set{ top = 300, bottom = 300 }
local ok, e = pcall(function() doc.setup.page_height = 500 end)
assert(not ok and e.code == 0x506, tostring(e))
assert(e.message == "setup.page_height failed: The margins of page 1 take 72 points across and 600 down, "
    .. "more than a page of 612 x 500 points holds: make them smaller first.", e.message)
assert(doc.setup.page_height == 792)

-- A frame made locked is locked, and a lock that is no boolean is refused with nothing made.
local framesBefore = #page.frames
local locked = page.frames:add{ bounds = { 10, 10, 20, 20 }, locked = true }
assert(locked.locked == true and page.frames:add{ bounds = { 30, 30, 40, 40 } }.locked == false, "locked")
ok, e = pcall(function() page.frames:add{ bounds = { 10, 10, 20, 20 }, locked = 3 } end)
assert(not ok and tostring(e):find("locked", 1, true), tostring(e))
assert(#page.frames == framesBefore + 2, "a refused frame was made")
os.remove(plain)
