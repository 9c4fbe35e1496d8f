-- Objects that are gone, used through the program: a deleted page and what hangs on it, a
-- spread whose making was undone, and a closed document with its objects. Every use is refused
-- with a code (0x770c) and a message, handing one to a living object too, and changes nothing;
-- the script goes on and its other documents still work.
--
--     quire run tests/scripts/gone.lua

local doc = app.documents:add{ page_count = 4 }
local other = app.documents:add{ page_count = 2 }

local page = doc.pages[4]
page.frames:add{ bounds = { 10, 10, 20, 20 }, label = "a" }
local frame, frames, margins = page.frames[1], page.frames, page.margins
page:delete()

local spread = doc.spreads:add{}
app:undo()

local oldPage, oldSpread, oldSetup, oldPages = other.pages[2], other.spreads[1], other.setup, other.pages
other:close()

local uses = {
    { "read a deleted page", function() return page.index end },
    { "set a deleted page", function() page.optional = true end },
    { "move a deleted page", function() page:move{ at = "beginning" } end },
    { "read the frames of a deleted page", function() return #frames end },
    { "read a frame of a deleted page", function() return frame.bounds end },
    { "read the margins of a deleted page", function() return margins.top end },
    { "set the margins of a deleted page", function() margins.top = 3 end },
    { "read a spread whose making was undone", function() return spread.page_count end },
    { "add to a spread whose making was undone", function() spread.pages:add{} end },
    { "read a page of a closed document", function() return oldPage.name end },
    { "delete a spread of a closed document", function() oldSpread:delete() end },
    { "set up a closed document", function() oldSetup.page_count = 9 end },
    { "count the pages of a closed document", function() return #oldPages end },
    { "close a closed document", function() other:close() end },
    { "move a page after a deleted one", function() doc.pages[1]:move{ at = "after", reference = page } end },
    { "add a page before one of a closed document", function() doc.pages:add{ at = "before", reference = oldPage } end },
}

local pages, spreads = #doc.pages, #doc.spreads
for _, use in ipairs(uses) do
    local ok, e = pcall(use[2])
    assert(not ok, use[1] .. ": not refused")
    assert(type(e) == "table" and e.code == 0x770c, use[1] .. ": " .. tostring(e))
    assert(e.message:find("deleted"), use[1] .. ": " .. e.message)
end
assert(#doc.pages == pages and #doc.spreads == spreads, "a refused use changed the document")
assert(#app.documents == 1 and app.documents[1] == doc)
assert(app:undo() == "delete", "the last step is still the page's deletion")
assert(#doc.pages == 4 and page.document_index == 4, "undo brings the page back, and its object with it")
