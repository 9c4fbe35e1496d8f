// The settings that decide what a picture shows, set by scripts and seen in the pixels and
// files the program draws.

#include "adapters/cairo/CairoFile.h"
#include "adapters/cairo/CairoFileDrawing.h"
#include "app/session/AppServices.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr uint32 kFrameFill = 0xE0E0E0; // grey 0.88
constexpr uint32 kFrameEdge = 0x737373; // grey 0.45
constexpr uint32 kPaper = 0xFFFFFF;

/// Within one step of rounding on every channel.
bool Same(uint32 pixel, uint32 color)
{
    for (const int shift : {0, 8, 16})
        if (std::abs(int32((pixel >> shift) & 0xFF) - int32((color >> shift) & 0xFF)) > 1)
            return false;
    return true;
}

/// `doc`, one page of 200 by 200 points alone on its spread; `draw(name, options)` draws its
/// spread into the test's folder. A picture in the normal mode shows 18 points around the
/// page, so that the page's point (x, y) is the pixel ((18 + x) z, (18 + y) z) at zoom z.
class DrawnSettingsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        AppServices::SetFileDrawing(fDrawing.get());
        ExpectRuns("folder = " + Quoted(fFolder.Path().string()) + R"(
            doc = app.documents:add{page_width = 200, page_height = 200, page_count = 1, facing_pages = false}
            function draw(name, options)
                if options then doc.spreads[1]:draw(folder .. "/" .. name, options)
                else doc.spreads[1]:draw(folder .. "/" .. name) end
            end
        )");
    }
    void TearDown() override
    {
        ScriptTest::TearDown();
        AppServices::SetFileDrawing(nullptr);
    }

    Picture Drawn(const std::string& name) const
    {
        std::string error;
        Picture picture = ReadPNGFile(fFolder / name, error);
        EXPECT_EQ(error, "") << name;
        return picture;
    }
    static uint32 At(const Picture& picture, VokReal x, VokReal y, VokReal zoom = 1)
    {
        return picture.At(int32((18 + x) * zoom), int32((18 + y) * zoom));
    }
    /// Whether the pixel of the page's point, or one beside it, has the colour: a hairline falls
    /// on one of two pixels. A printed picture shows the page alone: no room around it.
    static bool Near(
        const Picture& picture, VokReal x, VokReal y, uint32 color, VokReal zoom = 1, VokReal room = 18)
    {
        const int32 px = int32((room + x) * zoom), py = int32((room + y) * zoom);
        for (int32 dx = -1; dx <= 1; ++dx)
            for (int32 dy = -1; dy <= 1; ++dy)
                if (Same(picture.At(px + dx, py + dy), color))
                    return true;
        return false;
    }
    std::string Contents(const std::string& name) const
    {
        std::ifstream in(fFolder / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    /// An SVG file's drawing, without the number its surface is given.
    std::string Drawing(const std::string& name) const
    {
        return std::regex_replace(Contents(name), std::regex(R"(id="surface[0-9]+")"), "");
    }

    ScratchFolder fFolder{"quire-drawn-settings"};
    std::unique_ptr<IFileDrawing> fDrawing = MakeCairoFileDrawing();
};

TEST_F(DrawnSettingsTest, ASpreadShowsItsMastersItemsOnlyWhileItSaysSo)
{
    // The page shows master B, which is based on master A, whose page holds a frame: the frame
    // shows through B on the page until the page's spread, or B, says no.
    ExpectRuns(R"(
        local a = doc.masters:add{name = "A", page_count = 1}
        b = doc.masters:add{name = "B", page_count = 1}
        a.pages[1].frames:add{bounds = {50, 50, 150, 150}}
        b.pages[1].master = a
        doc.pages[1].master = b
        draw("shown.png")
        doc.spreads[1].show_master_items = false
        draw("hidden.png")
        doc.spreads[1].show_master_items = true
        b.show_master_items = false
        draw("hidden-in-b.png")
        b:draw(folder .. "/b.png")
    )");
    EXPECT_TRUE(Same(At(Drawn("shown.png"), 100, 100), kFrameFill));
    EXPECT_EQ(At(Drawn("hidden.png"), 100, 100), kPaper);
    EXPECT_EQ(At(Drawn("hidden-in-b.png"), 100, 100), kPaper);
    EXPECT_EQ(At(Drawn("b.png"), 100, 100), kPaper);
}

TEST_F(DrawnSettingsTest, FrameEdgesShowWhileTheDocumentShowsThem)
{
    ExpectRuns(R"(
        doc.pages[1].frames:add{bounds = {50, 50, 150, 150}}
        draw("edges.png")
        doc.view_prefs.frame_edges_shown = false
        draw("no-edges.png")
        draw("printed.png", {output = true})
        draw("preview.png", {mode = "preview"})
    )");
    EXPECT_TRUE(Near(Drawn("edges.png"), 50, 100, kFrameEdge));
    const Picture hidden = Drawn("no-edges.png");
    EXPECT_FALSE(Near(hidden, 50, 100, kFrameEdge));
    // Nor is the box left for the next stroke to draw in black.
    EXPECT_FALSE(Near(hidden, 50, 100, 0x000000));
    EXPECT_TRUE(Same(At(hidden, 100, 100), kFrameFill));
    // A printed picture has no screen marks to hide: the frame keeps its edge.
    const Picture printed = Drawn("printed.png");
    EXPECT_TRUE(Near(printed, 50, 100, kFrameEdge, 1, 0));
    // Nor has a preview, which shows the frame as printed, a point from the picture's edge.
    EXPECT_TRUE(Near(Drawn("preview.png"), 50, 100, kFrameEdge, 1, 1));
}

TEST_F(DrawnSettingsTest, RulerGuidesKeepTheirColourAndHideBelowTheirThreshold)
{
    // Guides made while the guide colour is red stay red once it is blue.
    ExpectRuns(R"(
        doc.guide_prefs.color = "Red"
        doc.pages[1].guides:add{orientation = "vertical", position = 60}
        doc.guide_prefs.color = "Blue"
        doc.pages[1].guides:add{orientation = "vertical", position = 140}
        draw("guides.png")
    )");
    const Picture guides = Drawn("guides.png");
    EXPECT_TRUE(Near(guides, 60, 100, 0xFF0000));
    EXPECT_TRUE(Near(guides, 140, 100, 0x0000FF));

    struct Case {
        int32 threshold;
        VokReal zoom;
        bool shown;
    };
    for (const Case& c : {Case{150, 1, false}, Case{150, 1.5, true}, Case{100, 1, true}, Case{4000, 2, false},
             Case{5, 0.1, true}}) {
        const std::string name
            = "t" + std::to_string(c.threshold) + "-" + std::to_string(int(c.zoom * 10)) + ".png";
        ExpectRuns("doc.guide_prefs.view_threshold = " + std::to_string(c.threshold) + "\ndraw("
            + Quoted(name) + ", {zoom = " + std::to_string(c.zoom) + "})");
        EXPECT_EQ(Near(Drawn(name), 140, 100, 0x0000FF, c.zoom), c.shown)
            << "threshold " << c.threshold << "% at zoom " << c.zoom;
    }
}

TEST_F(DrawnSettingsTest, PDFAndSVGFilesTakeTheZoom)
{
    // The picture is the page and 18 points around it: 236 points a side at zoom 1.
    ExpectRuns(R"(
        draw("one.pdf")
        draw("two.pdf", {zoom = 2})
        draw("half.svg", {zoom = 0.5})
    )");
    const std::regex box(R"(/MediaBox \[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])");
    for (const auto& [name, side] : {std::pair{"one.pdf", "236"}, std::pair{"two.pdf", "472"}}) {
        std::smatch m;
        const std::string pdf = Contents(name);
        ASSERT_TRUE(std::regex_search(pdf, m, box)) << name;
        EXPECT_EQ(m[1].str(), side) << name;
        EXPECT_EQ(m[2].str(), side) << name;
    }
    EXPECT_NE(Contents("half.svg").find("width=\"118"), std::string::npos);

    // A baseline grid of threshold 75 % shows at zoom 1 and not at 0.5: a picture at 0.5 is
    // the one without the grid.
    ExpectRuns(R"(
        draw("plain.svg", {zoom = 0.5})
        doc.grid_prefs.baseline_view_threshold = 75
        doc.grid_prefs.baseline_shown = true
        draw("grid-half.svg", {zoom = 0.5})
        draw("grid-one.svg")
        doc.grid_prefs.baseline_shown = false
        draw("plain-one.svg")
    )");
    EXPECT_EQ(Drawing("grid-half.svg"), Drawing("plain.svg"));
    EXPECT_NE(Drawing("grid-one.svg"), Drawing("plain-one.svg"));
}

TEST_F(DrawnSettingsTest, APreviewShowsEveryEdgeOfItsPages)
{
    // At least a point around the page: a hairline on a pixel boundary is drawn on the pixel
    // before it. Without a bleed or slug, the bleed and slug modes show the preview's point; a
    // bleed of 9 points is the room itself, the page's edges on pixels 8 and 208.
    struct Case {
        const char* mode;
        int32 bleed;
        int32 side;
        int32 first;
    };
    for (const Case& c : {Case{"preview", 0, 202, 0}, Case{"bleed", 0, 202, 0}, Case{"slug", 0, 202, 0},
             Case{"bleed", 9, 218, 8}}) {
        const std::string name = std::string(c.mode) + std::to_string(c.bleed) + ".png";
        const std::string b = std::to_string(c.bleed);
        ExpectRuns("doc.setup:set{bleed_top = " + b + ", bleed_bottom = " + b + ", bleed_inside = " + b
            + ", bleed_outside = " + b + "}\ndraw(" + Quoted(name) + ", {mode = " + Quoted(c.mode) + "})");
        const Picture picture = Drawn(name);
        ASSERT_EQ(picture.width, c.side) << name;
        ASSERT_EQ(picture.height, c.side) << name;
        const int32 middle = c.side / 2, last = c.first + 200;
        for (auto [x, y] : {std::pair{c.first, middle}, std::pair{last, middle}, std::pair{middle, c.first},
                 std::pair{middle, last}})
            EXPECT_EQ(picture.At(x, y), 0x000000u) << name << " at " << x << ", " << y;
        EXPECT_EQ(picture.At(middle, middle), kPaper) << name;
    }
}

} // namespace
