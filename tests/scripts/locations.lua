-- Pages and spreads added, moved and duplicated to each location, within a document and into
-- another one. Each page carries a frame labelled with a letter, so the order of the letters
-- shows where the pages went (page names follow the numbering and say nothing of identity).
--
--     quire run tests/scripts/locations.lua

local box = { 10, 10, 20, 20 }

local function tag(page, letter)
    page.frames:add{ bounds = box, label = letter }
    return page
end

local function letters(doc)
    local out = {}
    for _, page in ipairs(doc.pages) do
        local frames = page.frames
        out[#out + 1] = #frames > 0 and frames[1].label or "-"
    end
    return table.concat(out)
end

local function spreadLetters(doc)
    local out = {}
    for _, spread in ipairs(doc.spreads) do
        local s = {}
        for _, page in ipairs(spread.pages) do
            local frames = page.frames
            s[#s + 1] = #frames > 0 and frames[1].label or "-"
        end
        out[#out + 1] = table.concat(s)
    end
    return table.concat(out, "|")
end

-- A document of single-page spreads, its pages tagged from `word`.
local function fresh(word)
    local doc = app.documents:add{ page_count = #word, facing_pages = false }
    for i = 1, #word do
        tag(doc.pages[i], word:sub(i, i))
    end
    return doc
end

local function expect(label, got, want)
    assert(got == want, label .. ": pages read " .. got .. ", expected " .. want)
end

-- Pages of one document: { case, what to do, the letters after }.
local pageCases = {
    { "add at the end", function(d) tag(d.pages:add{ at = "end" }, "x") end, "abcx" },
    { "add at the beginning", function(d) tag(d.pages:add{ at = "beginning" }, "x") end, "xabc" },
    { "add before a page", function(d) tag(d.pages:add{ at = "before", reference = d.pages[2] }, "x") end, "axbc" },
    { "add after a page", function(d) tag(d.pages:add{ at = "after", reference = d.pages[2] }, "x") end, "abxc" },
    { "add before a spread", function(d) tag(d.pages:add{ at = "before", reference = d.spreads[3] }, "x") end, "abxc" },
    { "move to the end", function(d) d.pages[1]:move{ at = "end" } end, "bca" },
    { "move to the beginning", function(d) d.pages[3]:move{ at = "beginning" } end, "cab" },
    { "move before a page", function(d) d.pages[3]:move{ at = "before", reference = d.pages[2] } end, "acb" },
    { "move after a page", function(d) d.pages[1]:move{ at = "after", reference = d.pages[2] } end, "bac" },
    { "move after a spread", function(d) d.pages[1]:move{ at = "after", reference = d.spreads[3] } end, "bca" },
    { "duplicate to the end", function(d) d.pages[1]:duplicate{ at = "end" } end, "abca" },
    { "duplicate to the beginning", function(d) d.pages[3]:duplicate{ at = "beginning" } end, "cabc" },
    { "duplicate before a page", function(d) d.pages[3]:duplicate{ at = "before", reference = d.pages[1] } end, "cabc" },
    { "duplicate after a page", function(d) d.pages[1]:duplicate{ at = "after", reference = d.pages[2] } end, "abac" },
}

for _, case in ipairs(pageCases) do
    local doc = fresh("abc")
    case[2](doc)
    expect("pages: " .. case[1], letters(doc), case[3])
    doc:close()
end

-- Pages into another document: { case, what to do, letters here after, letters there after }.
local acrossCases = {
    { "move to the other's end", function(d, o) d.pages[1]:move{ at = "end", reference = o } end, "bc", "xya" },
    { "move before the other's page", function(d, o) d.pages[2]:move{ at = "before", reference = o.pages[2] } end, "ac", "xby" },
    { "move after the other's page", function(d, o) d.pages[3]:move{ at = "after", reference = o.pages[1] } end, "ab", "xcy" },
    { "duplicate before the other's spread", function(d, o) d.pages[1]:duplicate{ at = "before", reference = o.spreads[1] } end, "abc", "axy" },
    { "duplicate after the other's page", function(d, o) d.pages[2]:duplicate{ at = "after", reference = o.pages[2] } end, "abc", "xyb" },
}

for _, case in ipairs(acrossCases) do
    local doc, other = fresh("abc"), fresh("xy")
    case[2](doc, other)
    expect("pages: " .. case[1] .. " (here)", letters(doc), case[3])
    expect("pages: " .. case[1] .. " (there)", letters(other), case[4])
    doc:close()
    other:close()
end

-- Spreads of one document and into another: { case, what to do, spreads here, spreads there }.
local spreadCases = {
    { "add at the end", function(d) tag(d.spreads:add{ at = "end" }.pages[1], "x") end, "a|b|c|x" },
    { "add at the beginning", function(d) tag(d.spreads:add{ at = "beginning" }.pages[1], "x") end, "x|a|b|c" },
    { "add before a spread", function(d) tag(d.spreads:add{ at = "before", reference = d.spreads[2] }.pages[1], "x") end, "a|x|b|c" },
    { "add after a spread", function(d) tag(d.spreads:add{ at = "after", reference = d.spreads[2] }.pages[1], "x") end, "a|b|x|c" },
    { "move to the end", function(d) d.spreads[1]:move{ at = "end" } end, "b|c|a" },
    { "move to the beginning", function(d) d.spreads[3]:move{ at = "beginning" } end, "c|a|b" },
    { "move before a spread", function(d) d.spreads[3]:move{ at = "before", reference = d.spreads[2] } end, "a|c|b" },
    { "move after a spread", function(d) d.spreads[1]:move{ at = "after", reference = d.spreads[2] } end, "b|a|c" },
    { "duplicate to the end", function(d) d.spreads[1]:duplicate{ at = "end" } end, "a|b|c|a" },
    { "duplicate to the beginning", function(d) d.spreads[2]:duplicate{ at = "beginning" } end, "b|a|b|c" },
    { "duplicate before a spread", function(d) d.spreads[3]:duplicate{ at = "before", reference = d.spreads[1] } end, "c|a|b|c" },
    { "duplicate after a spread", function(d) d.spreads[1]:duplicate{ at = "after", reference = d.spreads[2] } end, "a|b|a|c" },
    { "move before the other's spread", function(d, o) d.spreads[2]:move{ at = "before", reference = o.spreads[2] } end, "a|c", "x|b|y" },
    { "move to the other's beginning", function(d, o) d.spreads[3]:move{ at = "beginning", reference = o } end, "a|b", "c|x|y" },
    { "duplicate after the other's spread", function(d, o) d.spreads[1]:duplicate{ at = "after", reference = o.spreads[1] } end, "a|b|c", "x|a|y" },
}

for _, case in ipairs(spreadCases) do
    local doc, other = fresh("abc"), fresh("xy")
    case[2](doc, other)
    local label = "spreads: " .. case[1]
    assert(spreadLetters(doc) == case[3], label .. ": spreads read " .. spreadLetters(doc) .. ", expected " .. case[3])
    local there = case[4] or "x|y"
    assert(spreadLetters(other) == there, label .. ": the other's spreads read " .. spreadLetters(other) .. ", expected " .. there)
    doc:close()
    other:close()
end

print("locations: all cases passed")
