/*
 * Draws spreads and whole documents to files through IFileDrawing and checks the outcome as
 * pixels, as file text and as the contents of the folder. SetUp adds a spread of two pages, and
 * Draw names it by its database and UID, so a test gives only a file name and options. An empty
 * string means success, and a failure comes back as a sentence. Tests list the folder after
 * drawing to see that no other file was left there.
 */
#include "adapters/cairo/CairoFile.h"
#include "adapters/cairo/CairoFileDrawing.h"
#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "host/swatches/ISwatchPaint.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FolderListing.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpreadFixture.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileDrawingTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        // The two pages are 612 by 792 points each and meet at x = 0, with y = 0 at half their
        // height. Expected positions in the tests are worked out from this.
        fSpread = fDoc->AddSpread({{-612, -396, 0, 396}, {0, -396, 612, 396}});
    }
    std::string Draw(const std::string& name, const DrawFileOptions& options = {}) const
    {
        return fDrawing->DrawSpread({fDoc->DataBase(), fSpread}, fFolder / name, options);
    }
    /// Only the files the test made itself: nothing half-written is left beside them.
    std::vector<std::string> Files() const { return Listing(fFolder); }

    ScratchFolder fFolder{"quire-drawing"};
    UID fSpread = kInvalidUID;
    std::unique_ptr<IFileDrawing> fDrawing = MakeCairoFileDrawing();
};

// Rounds each channel instead of cutting it off: 0.88 * 255 = 224.4 gives 224, or 0xE0. Channels
// must lie between 0 and 1, since a larger one would spill into the bits of its neighbour.
uint32 Hex(const RGBColor& c)
{
    auto byte = [](VokReal v) { return uint32(std::lround(v * 255)); };
    return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

/// Within one step of rounding on every channel.
bool Near(uint32 pixel, const RGBColor& c)
{
    // Channels are compared one by one, because a difference of one step in green or red is 256 or
    // 65536 in the packed number.
    const uint32 expected = Hex(c);
    for (const int shift : {0, 8, 16})
        if (std::abs(int32((pixel >> shift) & 0xFF) - int32((expected >> shift) & 0xFF)) > 1)
            return false;
    return true;
}

// The picture shows the pages and 18 points around them: pixel (x + 630, y + 414) shows the
// spread's point (x, y) at zoom 1.
TEST_F(FileDrawingTest, PictureShowsPaperFramesShadowsAndGuides)
{
    IDataBase* db = fDoc->DataBase();
    const UID right = fDoc->Spread(fSpread)->GetPageUIDAt(1);
    InterfacePtr<IMargins> margins(db, right);
    margins->SetMarginValues(36, 36, 36, 36);
    // The guide check further down looks at x = 36, so the page must show these margins and not
    // those of a master.
    margins->SetOverridesMaster(kTrue);
    fDoc->AddFrame(fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false), {100, -100, 300, 100});
    ASSERT_EQ(Draw("spread.png"), "");

    std::string error;
    const Picture picture = ReadPNGFile(fFolder / "spread.png", error);
    ASSERT_EQ(error, "");
    // Two pages of 612 plus 18 on either side make 1260, and 792 plus 36 makes 828.
    ASSERT_EQ(picture.width, 1260);
    ASSERT_EQ(picture.height, 828);
    // The shift makes every probed coordinate positive, so the cast rounds down to the pixel that
    // holds the point: x = 35.5 becomes 665.5 and then pixel 665.
    auto at = [&](VokReal x, VokReal y) { return picture.At(int32(x + 630), int32(y + 414)); };
    EXPECT_TRUE(Near(at(200, 0), {0.88, 0.88, 0.88})) << "inside the frame: " << std::hex << at(200, 0);
    EXPECT_EQ(at(400, 200), 0xFFFFFFu) << "paper";
    // The right page ends at x = 612 and the pages' lower edge is y = 396, so these two probes lie
    // just outside the paper. The next one, at 620, is already past the shadow.
    EXPECT_EQ(at(613, 0), 0x000000u) << "the shadow on the right";
    EXPECT_EQ(at(-300, 397), 0x000000u) << "the shadow below";
    EXPECT_EQ(at(620, 0), 0xFFFFFFu) << "beyond the shadow";
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<ISwatchPaint> marginColor(QueryPreferences<IMarginPrefs>(document.get())->GetColor());
    const uint32 guide = Hex(marginColor->GetRGB());
    // A guide at x = 36 falls on the boundary between pixels 665 and 666, so either may carry it.
    // The row y = 200 is below the frame, which ends at 100.
    EXPECT_TRUE(Near(at(35.5, 200), marginColor->GetRGB()) || Near(at(36.5, 200), marginColor->GetRGB()))
        << std::hex << at(35.5, 200) << " " << at(36.5, 200) << " " << guide;
    EXPECT_EQ(Files(), std::vector<std::string>{"spread.png"});
}

TEST_F(FileDrawingTest, VectorFilesAndDocuments)
{
    EXPECT_EQ(Draw("spread.svg"), "");
    EXPECT_EQ(Contents(fFolder / "spread.svg").rfind("<?xml", 0), 0u);
    EXPECT_EQ(Draw("spread.pdf", {.mode = DrawFileOptions::Mode::kSlug}), "");
    EXPECT_EQ(Contents(fFolder / "spread.pdf").rfind("%PDF", 0), 0u);

    // With this one the document has two spreads, and the PDF must hold one page for each, even
    // though the first spread has two pages of its own.
    fDoc->AddSpread({{0, -396, 612, 396}});
    ASSERT_EQ(fDrawing->DrawDocument(fDoc->DataBase(), fFolder / "document.pdf"), "");
    const std::string pdf = Contents(fFolder / "document.pdf");
    int32 pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") == 0 ? 0 : 1;
    EXPECT_EQ(pages, 2);
}

// Every refusal is one sentence and leaves the folder as it was: an earlier file at the path
// stays whole, and nothing half-written is left beside it.
TEST_F(FileDrawingTest, RefusalsLeaveNoFile)
{
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // anything is drawn.
    std::ofstream(fFolder / "kept.png") << "earlier";
    // The drawing happens while this array is filled, so the loop below looks only at finished
    // messages. The case aimed at kept.png would need 126,000 by 82,800 pixels at zoom 100 and
    // must fail without touching the earlier file.
    struct Case {
        const char* what;
        std::string error;
        const char* mentions;
    } cases[] = {
        {"unknown format", Draw("spread.txt"), ".png, .svg or .pdf"},
        {"too large", Draw("kept.png", {.zoom = 100}), "pixels"},
        {"bad zoom", Draw("spread.png", {.zoom = -1}), "zoom"},
        {"no folder", Draw("missing/spread.pdf"), "missing"},
        {"not a spread",
            fDrawing->DrawSpread(
                {fDoc->DataBase(), fDoc->Spread(fSpread)->GetPageUIDAt(0)}, fFolder / "page.png", {}),
            "no spread"},
        {"document to a picture", fDrawing->DrawDocument(fDoc->DataBase(), fFolder / "document.png"), ".pdf"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.error.find(c.mentions), std::string::npos) << c.what << ": " << c.error;
        EXPECT_EQ(c.error.back(), '.') << c.what;
        EXPECT_EQ(c.error.find(". "), std::string::npos) << c.what << " in one sentence: " << c.error;
        // A message with ".partial" in it would name a file that the caller never asked for.
        EXPECT_EQ(c.error.find(".partial"), std::string::npos) << c.what << ": " << c.error;
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"kept.png"});
    EXPECT_EQ(Contents(fFolder / "kept.png"), "earlier");
}

} // namespace
