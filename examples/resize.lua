-- One layout under each layout policy of a page: the right-hand page of a facing-pages spread
-- with a header frame, two column frames pinned to the margins, a folio frame and guides, is
-- resized from 150 x 200 mm to a wider and shorter 250 x 160 mm. The spine stays where it is,
-- so the page's centre moves: a page whose policy is off leaves its frames behind, one that
-- recenters takes them along. Each policy's spread is drawn after the change to
-- out/resize-POLICY.png, beside the layout before it in out/resize-before.png.
--
--     scripts/run examples/resize.lua

os.execute("mkdir -p out")

local policies = { "off", "recenter", "object_based", "scale", "guide_based" }
local wrote = {}
local function note(path) wrote[#wrote + 1] = path end

local function layout(policy)
    local doc = app.documents:add{
        page_width = "150mm", page_height = "200mm", page_count = 3, facing_pages = true,
        margin_top = "15mm", margin_bottom = "15mm", margin_left = "15mm", margin_right = "15mm",
    }
    local page = doc.pages[3]
    page.guides:add{ orientation = "vertical", position = "15mm" }
    page.guides:add{ orientation = "vertical", position = "135mm" }
    page.guides:add{ orientation = "horizontal", position = "15mm" }
    page.guides:add{ orientation = "horizontal", position = "185mm" }
    page.guides:add{ orientation = "horizontal", position = "45mm" }
    page.frames:add{ bounds = { "15mm", "15mm", "40mm", "135mm" }, label = "header",
        horizontal_constraint = { "pin_start", "pin_end" } }
    page.frames:add{ bounds = { "45mm", "15mm", "185mm", "72mm" }, label = "left column",
        horizontal_constraint = { "pin_start", "fixed_size" },
        vertical_constraint = { "pin_start", "pin_end" } }
    page.frames:add{ bounds = { "45mm", "78mm", "185mm", "135mm" }, label = "right column",
        horizontal_constraint = { "fixed_size", "pin_end" },
        vertical_constraint = { "pin_start", "pin_end" } }
    page.frames:add{ bounds = { "190mm", "65mm", "196mm", "85mm" }, label = "folio",
        vertical_constraint = { "fixed_size", "pin_end" } }
    page.layout_policy = policy
    return doc, page
end

local before = layout("off")
before.spreads[2]:draw("out/resize-before.png")
note("out/resize-before.png")
before:close()

for _, policy in ipairs(policies) do
    local doc, page = layout(policy)
    doc.setup.page_width = "250mm"
    doc.setup.page_height = "160mm"
    local path = "out/resize-" .. policy .. ".png"
    doc.spreads[2]:draw(path)
    note(path)
    local b = page.frames[2].bounds
    print(string.format("%s: page %s, left column at %.1f %.1f %.1f %.1f", policy,
        page.layout_policy, b[1], b[2], b[3], b[4]))
    doc:close()
end

for _, path in ipairs(wrote) do
    print("wrote " .. path)
end
