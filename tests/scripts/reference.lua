-- Every example of the scripting reference runs as written, in the order the reference gives
-- them, each line as a statement of its own: a line that fails names itself.
--
--     quire run tests/scripts/reference.lua docs/scripting.md    (from a folder that holds out/)

local path = assert(arg[1], "give the path of docs/scripting.md")
local count = 0
for line in io.lines(path) do
    -- Examples are the lines indented as code, in a block or under a list item.
    local statement = line:match("^    (.*)$")
    if statement and statement:match("%S") then
        -- Names an example makes stay for the examples after it.
        statement = statement:gsub("^%s*local ", "")
        local chunk = assert(load(statement, "=reference", "t"))
        local ok, e = pcall(chunk)
        assert(ok, "the reference's example\n    " .. statement .. "\nfails: "
            .. (type(e) == "table" and tostring(e.message) or tostring(e)))
        count = count + 1
    end
end
assert(count > 80, "the reference holds only " .. count .. " lines of examples")
