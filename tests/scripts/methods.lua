-- Every page and spread method at every location, with every kind of reference (a page, a
-- spread, a master, the document, another document), in the script version the program runs.
-- Each case checks where the pages lie afterwards and that what comes back is alive and is the
-- object asked for: the page moved or copied, or the spread that holds the first page of the
-- spread moved, copied or made. The command line passes the version it gave the program:
--
--     quire run --script-version V tests/scripts/methods.lua V
--
-- The fixture: D, facing pages a | b c | d, with the masters M (pages m n) and P (page p), and O,
-- facing pages x | y. Pages carry a frame labelled with their letter, so a copy reads as its
-- source and a new page as "-". Facing spreads hold one page, then pairs: after any change the
-- pages are shared out so again.

local version = tonumber(arg[1])
assert(version and version >= 1 and version <= 5, "usage: methods.lua VERSION")
local badParameter, failed, lastSpread = 0x770d, 1, 0x503

-- v5(a, b): a for scripts of version 5, b for older ones; v4 likewise from version 4.
local function v5(a, b) return version >= 5 and a or b end
local function v4(a, b) return version >= 4 and a or b end

local box = { 10, 10, 20, 20 }
local function tag(page, letter)
    page.frames:add{ bounds = box, label = letter }
end
local function letter(page)
    local frames = page.frames
    return #frames > 0 and frames[1].label or "-"
end
local function pagesOf(list)
    local s = {}
    for _, page in ipairs(list.pages) do
        s[#s + 1] = letter(page)
    end
    return "[" .. table.concat(s) .. "]"
end
local function layout(doc)
    local s = ""
    for _, spread in ipairs(doc.spreads) do
        s = s .. pagesOf(spread)
    end
    return s
end
local function masters(doc)
    local s = ""
    for _, master in ipairs(doc.masters) do
        s = s .. pagesOf(master)
    end
    return s
end

local function fixture()
    local D = app.documents:add{ page_count = 4, facing_pages = true }
    for i, page in ipairs(D.pages) do
        tag(page, string.char(96 + i))
    end
    local M = D.masters:add{ name = "M", page_count = 2 }
    tag(M.pages[1], "m")
    tag(M.pages[2], "n")
    local P = D.masters:add{ name = "P", page_count = 1 }
    tag(P.pages[1], "p")
    local O = app.documents:add{ page_count = 2, facing_pages = true }
    tag(O.pages[1], "x")
    tag(O.pages[2], "y")
    return D, O, M, P
end

-- What comes back, written as the objects it is after the call: "D3" the third page of D, "D3^"
-- the spread that holds it, "M2" the second page of D's first master, "P2" of its second, "m2"
-- D's second master, "o1" O's first master; several are separated by commas.
local function expected(word, D, O)
    local doc, k, holder = word:match("^([DOMP])(%d+)(%^?)$")
    if doc then
        local pages = doc == "D" and D.pages or doc == "O" and O.pages or D.masters[doc == "M" and 1 or 2].pages
        local page = pages[tonumber(k)]
        return holder == "^" and page.parent or page
    end
    local kind, n = word:match("^([mo])(%d+)$")
    assert(kind, "no such object word: " .. word)
    return (kind == "m" and D or O).masters[tonumber(n)]
end

-- { case, call, layout of D, of O, masters of D, masters of O, what comes back }; a layout left
-- out is the fixture's.
local start = { "[a][bc][d]", "[x][y]", "[mn][p]", "" }
local cases = {
    -- A page moved: to the end (the document's last spread, or the end of the spread of the
    -- reference), the beginning, before or after a page or spread, here or in the other.
    { "page to the end", function(D) return D.pages[2]:move{} end, "[a][cd][b]", nil, nil, nil, "D4" },
    { "page to the end of its spread", function(D) return D.pages[2]:move{ at = "end", reference = D.pages[3] } end,
        "[a][cb][d]", nil, nil, nil, "D3" },
    { "page to the end of a spread", function(D) return D.pages[4]:move{ at = "end", reference = D.spreads[1] } end,
        "[a][db][c]", nil, nil, nil, "D2" },
    { "page to the end of a master", function(D, O, M) return D.pages[2]:move{ at = "end", reference = M } end,
        "[a][cd]", nil, "[mnb][p]", nil, "M3" },
    { "page to the document's end", function(D) return D.pages[2]:move{ at = "end", reference = D } end,
        "[a][cd][b]", nil, nil, nil, "D4" },
    { "page to the other's end", function(D, O) return D.pages[2]:move{ at = "end", reference = O } end,
        "[a][cd]", "[x][yb]", nil, nil, "O3" },
    { "page to the end of the other's page's spread", function(D, O) return D.pages[2]:move{ at = "end", reference = O.pages[1] } end,
        "[a][cd]", "[x][by]", nil, nil, "O2" },
    { "page to the beginning", function(D) return D.pages[3]:move{ at = "beginning" } end,
        "[c][ab][d]", nil, nil, nil, "D1" },
    { "page to the beginning of a page's spread", function(D) return D.pages[4]:move{ at = "beginning", reference = D.pages[3] } end,
        "[a][db][c]", nil, nil, nil, "D2" },
    { "page to the beginning of a spread", function(D) return D.pages[1]:move{ at = "beginning", reference = D.spreads[3] } end,
        "[b][ca][d]", nil, nil, nil, "D3" },
    { "page to the beginning of a master", function(D, O, M) return D.pages[2]:move{ at = "beginning", reference = M } end,
        "[a][cd]", nil, "[bmn][p]", nil, "M1" },
    { "page to the other's beginning", function(D, O) return D.pages[2]:move{ at = "beginning", reference = O } end,
        "[a][cd]", "[b][xy]", nil, nil, "O1" },
    { "page before a page", function(D) return D.pages[4]:move{ at = "before", reference = D.pages[3] } end,
        "[a][bd][c]", nil, nil, nil, "D3" },
    { "page before the page after it", function(D) return D.pages[2]:move{ at = "before", reference = D.pages[3] } end,
        nil, nil, nil, nil, "D2" },
    { "page before a spread", function(D) return D.pages[4]:move{ at = "before", reference = D.spreads[2] } end,
        "[a][db][c]", nil, nil, nil, "D2" },
    { "page before the other's page", function(D, O) return D.pages[3]:move{ at = "before", reference = O.pages[2] } end,
        "[a][bd]", "[x][cy]", nil, nil, "O2" },
    { "page before the other's spread", function(D, O) return D.pages[1]:move{ at = "before", reference = O.spreads[1] } end,
        "[b][cd]", "[a][xy]", nil, nil, "O1" },
    { "page after a page", function(D) return D.pages[4]:move{ at = "after", reference = D.pages[2] } end,
        "[a][bd][c]", nil, nil, nil, "D3" },
    { "page after the last page of a spread", function(D) return D.pages[1]:move{ at = "after", reference = D.pages[3] } end,
        "[b][ca][d]", nil, nil, nil, "D3" },
    { "page after the first page of a spread", function(D) return D.pages[1]:move{ at = "after", reference = D.pages[2] } end,
        "[b][ac][d]", nil, nil, nil, "D2" },
    { "page after a spread", function(D) return D.pages[4]:move{ at = "after", reference = D.spreads[1] } end,
        "[a][db][c]", nil, nil, nil, "D2" },
    { "page after a master's page", function(D, O, M) return D.pages[2]:move{ at = "after", reference = M.pages[1] } end,
        "[a][cd]", nil, "[mbn][p]", nil, "M2" },
    { "page after the other's page", function(D, O) return D.pages[2]:move{ at = "after", reference = O.pages[1] } end,
        "[a][cd]", "[x][by]", nil, nil, "O2" },
    { "page after the other's spread", function(D, O) return D.pages[2]:move{ at = "after", reference = O.spreads[2] } end,
        "[a][cd]", "[x][yb]", nil, nil, "O3" },

    -- A page copied: the copy lands where the page would have gone.
    { "copy to the end", function(D) return D.pages[2]:duplicate{} end, "[a][bc][db]", nil, nil, nil, "D5" },
    { "copy to the beginning", function(D) return D.pages[4]:duplicate{ at = "beginning" } end,
        "[d][ab][cd]", nil, nil, nil, "D1" },
    { "copy to the document's beginning", function(D) return D.pages[2]:duplicate{ at = "beginning", reference = D } end,
        "[b][ab][cd]", nil, nil, nil, "D1" },
    { "copy to the beginning of a spread", function(D) return D.pages[4]:duplicate{ at = "beginning", reference = D.spreads[2] } end,
        "[a][db][cd]", nil, nil, nil, "D2" },
    { "copy before a page", function(D) return D.pages[2]:duplicate{ at = "before", reference = D.pages[3] } end,
        "[a][bb][cd]", nil, nil, nil, "D3" },
    { "copy after a page", function(D) return D.pages[3]:duplicate{ at = "after", reference = D.pages[2] } end,
        "[a][bc][cd]", nil, nil, nil, "D3" },
    { "copy after the last spread", function(D) return D.pages[1]:duplicate{ at = "after", reference = D.spreads[3] } end,
        "[a][bc][da]", nil, nil, nil, "D5" },
    { "copy to the end of a master", function(D, O, M) return D.pages[2]:duplicate{ at = "end", reference = M } end,
        nil, nil, "[mnb][p]", nil, "M3" },
    -- A master's page is not copied: its copy is a new page that shows the master.
    { "copy of a master's page to the end", function(D, O, M) return M.pages[2]:duplicate{} end,
        "[a][bc][d-]", nil, nil, nil, "D5" },
    { "copy of a master's page to another master", function(D, O, M, P) return M.pages[1]:duplicate{ at = "end", reference = P } end,
        nil, nil, "[mn][p-]", nil, "P2" },
    -- A master's page moves among the masters.
    { "master's page to the end of another master", function(D, O, M, P) return M.pages[1]:move{ at = "end", reference = P } end,
        nil, nil, "[n][pm]", nil, "P2" },
    { "master's only page before a master's page", function(D, O, M, P) return P.pages[1]:move{ at = "before", reference = M.pages[2] } end,
        nil, nil, "[mpn]", nil, "M2" },
    { "copy to the other's end", function(D, O) return D.pages[2]:duplicate{ at = "end", reference = O } end,
        nil, "[x][yb]", nil, nil, "O3" },
    { "copy before the other's page", function(D, O) return D.pages[2]:duplicate{ at = "before", reference = O.pages[1] } end,
        nil, "[b][xy]", nil, nil, "O1" },
    -- Page a starts D's section, numbered from 1; its copy starts a section so numbered in O,
    -- and an odd first number stands alone on a right-hand page.
    { "copy after the other's spread", function(D, O) return D.pages[1]:duplicate{ at = "after", reference = O.spreads[1] } end,
        nil, "[x][a][y]", nil, nil, "O2" },

    -- Several pages in one call: older scripts handle them one by one, newer ones in one
    -- request with one position.
    { "pages to the end", function(D) return D.pages:move({ D.pages[2], D.pages[3] }, {}) end,
        "[a][db][c]", nil, nil, nil, "D3,D4" },
    { "pages to the beginning", function(D) return D.pages:move({ D.pages[3], D.pages[4] }, { at = "beginning" }) end,
        v5("[c][da][b]", "[d][ca][b]"), nil, nil, nil, v5("D1,D2", "D2,D1") },
    { "pages before a page", function(D) return D.pages:move({ D.pages[1], D.pages[2] }, { at = "before", reference = D.pages[4] }) end,
        "[c][ab][d]", nil, nil, nil, "D2,D3" },
    -- One by one, a takes its own spread in front of d's and the pages are shared out again;
    -- then b goes before the spread that still holds d.
    { "pages before a spread", function(D) return D.pages:move({ D.pages[1], D.pages[2] }, { at = "before", reference = D.spreads[3] }) end,
        "[c][ab][d]", nil, nil, nil, "D2,D3" },
    { "pages after the last page of a spread", function(D) return D.pages:move({ D.pages[1], D.pages[2] }, { at = "after", reference = D.pages[3] }) end,
        v5("[c][ab][d]", "[c][ba][d]"), nil, nil, nil, v5("D2,D3", "D3,D2") },
    { "pages after the last page", function(D) return D.pages:move({ D.pages[1], D.pages[2] }, { at = "after", reference = D.pages[4] }) end,
        v5("[c][da][b]", "[c][db][a]"), nil, nil, nil, v5("D3,D4", "D4,D3") },
    { "pages after the first page of a spread", function(D) return D.pages:move({ D.pages[1], D.pages[4] }, { at = "after", reference = D.pages[2] }) end,
        "[b][da][c]", nil, nil, nil, "D3,D2" },
    { "pages to the other's end", function(D, O) return D.pages:move({ D.pages[2], D.pages[3] }, { reference = O }) end,
        "[a][d]", "[x][yb][c]", nil, nil, "O3,O4" },
    { "pages before the other's page", function(D, O) return D.pages:move({ D.pages[2], D.pages[3] }, { at = "before", reference = O.pages[1] }) end,
        "[a][d]", "[b][cx][y]", nil, nil, "O1,O2" },
    { "copies after the first page of a spread", function(D) return D.pages:duplicate({ D.pages[1], D.pages[4] }, { at = "after", reference = D.pages[2] }) end,
        "[a][bd][ac][d]", nil, nil, nil, "D4,D3" },
    { "copies to the beginning", function(D) return D.pages:duplicate({ D.pages[2], D.pages[3] }, { at = "beginning" }) end,
        v5("[b][ca][bc][d]", "[c][ba][bc][d]"), nil, nil, nil, v5("D1,D2", "D2,D1") },

    -- A new page: at the end of the collection's spread (the document's last), at the
    -- beginning, before or after a page or spread, in a master or another document.
    { "new page", function(D) return D.pages:add{} end, "[a][bc][d-]", nil, nil, nil, "D5" },
    { "new page at the end", function(D) return D.pages:add{ at = "end" } end, "[a][bc][d-]", nil, nil, nil, "D5" },
    { "new page at the beginning", function(D) return D.pages:add{ at = "beginning" } end,
        "[-][ab][cd]", nil, nil, nil, "D1" },
    { "new page in a spread", function(D) return D.spreads[2].pages:add{} end, "[a][bc][-d]", nil, nil, nil, "D4" },
    { "new page before a page", function(D) return D.pages:add{ at = "before", reference = D.pages[3] } end,
        "[a][b-][cd]", nil, nil, nil, "D3" },
    { "new page after a spread's only page", function(D) return D.pages:add{ at = "after", reference = D.pages[1] } end,
        "[a][-b][cd]", nil, nil, nil, "D2" },
    { "new page before a spread", function(D) return D.pages:add{ at = "before", reference = D.spreads[2] } end,
        "[a][-b][cd]", nil, nil, nil, "D2" },
    { "new page after a spread", function(D) return D.pages:add{ at = "after", reference = D.spreads[2] } end,
        "[a][bc][-d]", nil, nil, nil, "D4" },
    { "new page at the end of a spread", function(D) return D.pages:add{ at = "end", reference = D.spreads[2] } end,
        "[a][bc][-d]", nil, nil, nil, "D4" },
    { "new page at the beginning of a spread", function(D) return D.pages:add{ at = "beginning", reference = D.spreads[3] } end,
        "[a][bc][-d]", nil, nil, nil, "D4" },
    { "new page at the end of a master", function(D, O, M) return D.pages:add{ at = "end", reference = M } end,
        nil, nil, "[mn-][p]", nil, "M3" },
    { "new page before a master's page", function(D, O, M) return D.pages:add{ at = "before", reference = M.pages[1] } end,
        nil, nil, "[-mn][p]", nil, "M1" },
    { "new page at the other's end", function(D, O) return D.pages:add{ at = "end", reference = O } end,
        nil, "[x][y-]", nil, nil, "O3" },
    { "new page after the other's page", function(D, O) return D.pages:add{ at = "after", reference = O.pages[1] } end,
        nil, "[x][-y]", nil, nil, "O2" },

    -- A spread moved: the pages are shared out again, and the spread that holds its first
    -- page comes back.
    { "spread to the end", function(D) return D.spreads[2]:move{} end, "[a][db][c]", nil, nil, nil, "D3^" },
    { "first spread to the beginning", function(D) return D.spreads[1]:move{ at = "beginning" } end,
        nil, nil, nil, nil, "D1^" },
    { "spread to the beginning", function(D) return D.spreads[3]:move{ at = "beginning" } end,
        "[d][ab][c]", nil, nil, nil, "D1^" },
    { "spread after a spread", function(D) return D.spreads[1]:move{ at = "after", reference = D.spreads[2] } end,
        "[b][ca][d]", nil, nil, nil, "D3^" },
    { "spread after the last spread", function(D) return D.spreads[2]:move{ at = "after", reference = D.spreads[3] } end,
        "[a][db][c]", nil, nil, nil, "D3^" },
    { "spread before a spread", function(D) return D.spreads[3]:move{ at = "before", reference = D.spreads[2] } end,
        "[a][db][c]", nil, nil, nil, "D2^" },
    { "spread to the document's end", function(D) return D.spreads[1]:move{ at = "end", reference = D } end,
        "[b][cd][a]", nil, nil, nil, "D4^" },
    { "spread to the other's end", function(D, O) return D.spreads[2]:move{ at = "end", reference = O } end,
        "[a][d]", "[x][yb][c]", nil, nil, "O3^" },
    { "spread before the other's spread", function(D, O) return D.spreads[2]:move{ at = "before", reference = O.spreads[2] } end,
        "[a][d]", "[x][bc][y]", nil, nil, "O2^" },
    { "spread to the other's beginning", function(D, O) return D.spreads[1]:move{ at = "beginning", reference = O } end,
        "[b][cd]", "[a][xy]", nil, nil, "O1^" },
    { "spread copies after a spread", function(D) return D.spreads:duplicate({ D.spreads[1], D.spreads[3] }, { at = "after", reference = D.spreads[1] }) end,
        "[a][da][bc][d]", nil, nil, nil, "D3^,D2^" },
    { "spreads to the end", function(D) return D.spreads:move({ D.spreads[1], D.spreads[2] }, {}) end,
        "[d][ab][c]", nil, nil, nil, "D2^,D3^" },
    -- a' starts a section numbered from 1 in O, as a does in D; after y it still pairs.
    { "spreads to the other's end", function(D, O) return D.spreads:move({ D.spreads[1], D.spreads[2] }, { reference = O }) end,
        "[d]", "[x][ya][bc]", nil, nil, "O3^,O4^" },

    -- A spread copied: the spread that holds the copy's first page comes back.
    { "spread copy to the end", function(D) return D.spreads[1]:duplicate{} end, "[a][bc][da]", nil, nil, nil, "D5^" },
    { "spread copy to the beginning", function(D) return D.spreads[2]:duplicate{ at = "beginning" } end,
        "[b][ca][bc][d]", nil, nil, nil, "D1^" },
    { "spread copy after a spread", function(D) return D.spreads[2]:duplicate{ at = "after", reference = D.spreads[1] } end,
        "[a][bc][bc][d]", nil, nil, nil, "D2^" },
    { "spread copy after the last spread", function(D) return D.spreads[3]:duplicate{ at = "after", reference = D.spreads[3] } end,
        "[a][bc][dd]", nil, nil, nil, "D5^" },
    { "spread copy before a spread", function(D) return D.spreads[3]:duplicate{ at = "before", reference = D.spreads[2] } end,
        "[a][db][cd]", nil, nil, nil, "D2^" },
    { "spread copy to the other's end", function(D, O) return D.spreads[1]:duplicate{ at = "end", reference = O } end,
        nil, "[x][ya]", nil, nil, "O3^" },
    { "spread copy after the other's spread", function(D, O) return D.spreads[2]:duplicate{ at = "after", reference = O.spreads[1] } end,
        nil, "[x][bc][y]", nil, nil, "O2^" },
    { "spread copy after a master", function(D, O, M) return D.spreads[2]:duplicate{ at = "after", reference = M } end,
        nil, nil, "[mn][bc][p]", nil, "m2" },
    { "spread copy after the last master", function(D, O, M, P) return D.spreads[2]:duplicate{ at = "after", reference = P } end,
        nil, nil, "[mn][p][bc]", nil, "m3" },
    { "spread copy before a master", function(D, O, M) return D.spreads[1]:duplicate{ at = "before", reference = M } end,
        nil, nil, "[a][mn][p]", nil, "m1" },
    { "spread after the other's master", function(D, O)
        return D.spreads[2]:move{ at = "after", reference = O.masters:add{ name = "Q", page_count = 1 } }
    end, "[a][d]", nil, nil, "[-][bc]", "o2" },

    -- A new spread: older scripts leave its two pages on it, newer ones share the pages out
    -- from the spread before it.
    { "new spread", function(D) return D.spreads:add{} end, v4("[a][bc][d-][-]", "[a][bc][d][--]"), nil, nil, nil, "D5^" },
    { "new spread at the end", function(D) return D.spreads:add{ at = "end", reference = D } end,
        v4("[a][bc][d-][-]", "[a][bc][d][--]"), nil, nil, nil, "D5^" },
    { "new spread at the beginning", function(D) return D.spreads:add{ at = "beginning" } end,
        v4("[-][-a][bc][d]", "[--][a][bc][d]"), nil, nil, nil, "D1^" },
    { "new spread after a spread", function(D) return D.spreads:add{ at = "after", reference = D.spreads[1] } end,
        "[a][--][bc][d]", nil, nil, nil, "D2^" },
    { "new spread before the last spread", function(D) return D.spreads:add{ at = "before", reference = D.spreads[3] } end,
        "[a][bc][--][d]", nil, nil, nil, "D4^" },
    { "new spread at the other's beginning", function(D, O) return D.spreads:add{ at = "beginning", reference = O } end,
        nil, v4("[-][-x][y]", "[--][x][y]"), nil, nil, "O1^" },
    { "new spread after the other's spread", function(D, O) return D.spreads:add{ at = "after", reference = O.spreads[1] } end,
        nil, "[x][--][y]", nil, nil, "O2^" },

    -- A master moved or copied among the masters, or into the other document.
    { "master to the end", function(D, O, M) return M:move{} end, nil, nil, "[p][mn]", nil, "m2" },
    { "first master to the beginning", function(D, O, M) return M:move{ at = "beginning" } end, nil, nil, nil, nil, "m1" },
    { "master to the beginning", function(D, O, M, P) return P:move{ at = "beginning" } end, nil, nil, "[p][mn]", nil, "m1" },
    { "master after the last master", function(D, O, M, P) return M:move{ at = "after", reference = P } end,
        nil, nil, "[p][mn]", nil, "m2" },
    { "master before a master", function(D, O, M, P) return P:move{ at = "before", reference = M } end,
        nil, nil, "[p][mn]", nil, "m1" },
    { "master to the document's end", function(D, O, M) return M:move{ at = "end", reference = D } end,
        nil, nil, "[p][mn]", nil, "m2" },
    { "master to the other", function(D, O, M, P) return P:move{ at = "end", reference = O } end,
        nil, nil, "[mn]", "[p]", "o1" },
    { "master before the other's master", function(D, O, M)
        return M:move{ at = "before", reference = O.masters:add{ name = "Q", page_count = 1 } }
    end, nil, nil, "[p]", "[mn][-]", "o1" },
    { "master copy to the end", function(D, O, M) return M:duplicate{} end, nil, nil, "[mn][p][mn]", nil, "m3" },
    { "master copy after the last master", function(D, O, M, P) return M:duplicate{ at = "after", reference = P } end,
        nil, nil, "[mn][p][mn]", nil, "m3" },
    { "master copy before a master", function(D, O, M, P) return P:duplicate{ at = "before", reference = M } end,
        nil, nil, "[p][mn][p]", nil, "m1" },
    { "master copy to the other's beginning", function(D, O, M) return M:duplicate{ at = "beginning", reference = O } end,
        nil, nil, nil, "[mn]", "o1" },

    -- Deletions hand nothing back.
    { "page deleted", function(D) D.pages[2]:delete() end, "[a][cd]" },
    { "spread deleted", function(D) D.spreads[2]:delete() end, "[a][d]" },
    { "master deleted", function(D, O, M, P) P:delete() end, nil, nil, "[mn]" },
}

-- Requests that are refused and change nothing: { case, call, code, set-up before the call }.
local refusals = {
    { "page before a master", function(D, O, M) D.pages[2]:move{ at = "before", reference = M } end, v5(badParameter, failed) },
    { "page after the document", function(D) D.pages[2]:move{ at = "after", reference = D } end, v5(badParameter, failed) },
    { "copy before the other", function(D, O) D.pages[2]:duplicate{ at = "before", reference = O } end, v5(badParameter, failed) },
    { "new page before the document", function(D) D.pages:add{ at = "before", reference = D } end, badParameter },
    { "new page at the end of a page", function(D) D.pages:add{ at = "end", reference = D.pages[2] } end, badParameter },
    { "new spread before a page", function(D) D.spreads:add{ at = "before", reference = D.pages[2] } end, badParameter },
    { "new spread after a master", function(D, O, M) D.spreads:add{ at = "after", reference = M } end, badParameter },
    { "new spread at the end of a spread", function(D) D.spreads:add{ at = "end", reference = D.spreads[2] } end, failed },
    { "spread after a master", function(D, O, M) D.spreads[2]:move{ at = "after", reference = M } end, badParameter },
    { "every spread to the other", function(D, O) D.spreads:move({ D.spreads[1], D.spreads[2], D.spreads[3] }, { reference = O }) end,
        lastSpread },
    { "a spread named twice", function(D) D.spreads:move({ D.spreads[1], D.spreads[1] }, {}) end, badParameter },
    { "spread before a page", function(D) D.spreads[2]:move{ at = "before", reference = D.pages[1] } end, failed },
    { "spread copy to the beginning of a page", function(D) D.spreads[2]:duplicate{ at = "beginning", reference = D.pages[1] } end, failed },
    { "master before a spread", function(D, O, M) M:move{ at = "before", reference = D.spreads[1] } end, badParameter },
    { "master copy after a spread", function(D, O, M) M:duplicate{ at = "after", reference = D.spreads[1] } end, badParameter },
    { "master copy after a page", function(D, O, M) M:duplicate{ at = "after", reference = D.pages[1] } end, failed },
    -- The copy of a master's page shows that master, which the other document lacks.
    { "master's page to the other", function(D, O, M) M.pages[1]:move{ at = "end", reference = O } end, badParameter },
    { "master's pages copied to the other's page", function(D, O, M)
        M.pages:duplicate({ M.pages[1], M.pages[2] }, { at = "after", reference = O.pages[1] })
    end, badParameter },
    -- A master's page set down among the document's pages would show no master, and a master
    -- of one page would go with it.
    { "master's page to the end", function(D, O, M) M.pages[1]:move{} end, badParameter },
    { "master's only page to the document's beginning", function(D, O, M, P) P.pages[1]:move{ at = "beginning", reference = D } end,
        badParameter },
    { "master's only page before a page", function(D, O, M, P) P.pages[1]:move{ at = "before", reference = D.pages[3] } end,
        badParameter },
    { "master's page after a spread", function(D, O, M) M.pages[2]:move{ at = "after", reference = D.spreads[1] } end, badParameter },
    { "master's pages to the end of a spread", function(D, O, M)
        M.pages:move({ M.pages[1], M.pages[2] }, { at = "end", reference = D.spreads[2] })
    end, badParameter },
    { "a page and a master's page to the end", function(D, O, M) D.pages:move({ D.pages[1], M.pages[1] }, {}) end, badParameter },
    -- No master shows itself through a page set down on it; a copy in the other document shows
    -- the master of the same name there.
    { "page into the master it shows", function(D, O, M) D.pages[2]:move{ at = "end", reference = M } end, badParameter,
        function(D, O, M) D.pages[2].master = M end },
    { "copy of a master's page into that master", function(D, O, M) M.pages[1]:duplicate{ at = "end", reference = M } end,
        badParameter },
    { "page into a master that its master shows", function(D, O, M, P) D.pages[2]:move{ at = "end", reference = P } end,
        badParameter, function(D, O, M, P) M.pages[1].master = P; D.pages[2].master = M end },
    { "copy into the other's master of its master's name", function(D, O, M)
        D.pages[2]:duplicate{ at = "end", reference = O.masters[1] }
    end, badParameter, function(D, O, M) D.pages[2].master = M; O.masters:add{ name = "M", page_count = 1 } end },
}

local function state(D, O)
    return { layout(D), layout(O), masters(D), masters(O) }
end
local function describe(s)
    return s[1] .. " " .. s[2] .. " masters " .. s[3] .. " " .. s[4]
end

for _, case in ipairs(cases) do
    local label = "version " .. version .. ", " .. case[1]
    local D, O, M, P = fixture()
    local ok, got = pcall(case[2], D, O, M, P)
    assert(ok, label .. ": " .. tostring(type(got) == "table" and got.message or got))
    local want = {}
    for i = 1, 4 do
        want[i] = case[2 + i] or start[i]
    end
    local now = state(D, O)
    assert(describe(now) == describe(want), label .. ": reads " .. describe(now) .. ", expected " .. describe(want))
    if case[7] then
        local list = type(got) == "table" and got or { got }
        local words = {}
        for word in case[7]:gmatch("[^,]+") do
            words[#words + 1] = word
        end
        assert(#list == #words, label .. ": " .. #list .. " objects came back, expected " .. #words)
        for i, word in ipairs(words) do
            local ok2, index = pcall(function() return list[i].index end)
            assert(ok2, label .. ": what came back is dead: " .. tostring(type(index) == "table" and index.message or index))
            assert(list[i] == expected(word, D, O), label .. ": object " .. i .. " is not " .. word)
        end
    end
    D:close()
    O:close()
end

for _, case in ipairs(refusals) do
    local label = "version " .. version .. ", refused: " .. case[1]
    local D, O, M, P = fixture()
    if case[4] then
        case[4](D, O, M, P)
    end
    local before = describe(state(D, O))
    local ok, e = pcall(case[2], D, O, M, P)
    assert(not ok and type(e) == "table" and e.code == case[3],
        label .. ": " .. (ok and "accepted" or tostring(e.message)) .. ", expected code " .. case[3])
    assert(describe(state(D, O)) == before, label .. ": changed " .. describe(state(D, O)))
    D:close()
    O:close()
end

print("methods, version " .. version .. ": all cases passed")
