/*
 * Takes CairoFile through its whole life: Create picks a format from the file name, BeginPage
 * opens a page for an area in page coordinates, drawing goes through GetPort, and Finish completes
 * the file. PNG output is read back and checked pixel by pixel, while SVG and PDF output is
 * searched as text. DrawFrameAndSquare gives several tests the same drawing, so that their
 * expected pixels follow from one set of numbers. Failures come back as an error code together
 * with a message in a string that the caller hands in.
 */
#include "adapters/cairo/CairoFile.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IGraphicsState.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FolderListing.h"
#include "tests/support/ScratchFolder.h"

#include <cmath>
#include <string>

namespace {

// Pixels compare as 0xRRGGBB: a fill with SetRGBColor(1, 0, 0) must read back as 0xFF0000.
constexpr uint32 kWhite = 0xFFFFFF;
constexpr uint32 kBlack = 0x000000;
constexpr uint32 kRed = 0xFF0000;

class CairoFileTest : public AppTest {
protected:
    // A failed creation is only recorded, and the null pointer is still returned, so a test that
    // must stop there has to assert the result itself.
    std::unique_ptr<CairoFile> Create(const std::string& name, VokReal pixelsPerPoint = 1)
    {
        // The message goes to a local string, which leaves fError to the calls that the test makes
        // itself.
        std::string error;
        auto file = CairoFile::Create(fFolder / name, pixelsPerPoint, error);
        EXPECT_TRUE(file) << error;
        return file;
    }

    ScratchFolder fFolder{"quire-cairo"};
    std::string fError;
};

// A black hairline frame and a red square on a white page whose area starts away from the origin.
void DrawFrameAndSquare(IGraphicsPort* port)
{
    port->NewPath();
    // On a page area of {100, 200, 200, 260} at one pixel per point, this frame runs from pixel
    // (10, 10) to (90, 50).
    port->AddRectPath({110, 210, 190, 250});
    port->SetGray(0);
    // Width 0 asks for the hairline, which the tests expect to stay one pixel wide at either
    // resolution.
    port->SetLineWidth(0);
    port->Stroke();
    port->SaveState();
    // Moves the square's corner to (120, 220), so on that same page it covers pixels 20 to 39 both
    // ways. The saved state around it keeps the shift and the red from whatever is drawn next.
    port->ConcatMatrix(VokMatrix::Translation(120, 220));
    port->SetRGBColor(1, 0, 0);
    // No NewPath comes first, so Stroke must have used up the frame's path. If it lingered, this
    // fill would cover the whole frame and turn pixel (50, 30) red.
    port->AddRectPath({0, 0, 20, 20});
    port->Fill();
    port->RestoreState();
}

TEST_F(CairoFileTest, PictureShowsAHairlineFrameAndAFilledSquare)
{
    auto file = Create("page.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetFormat(), CairoFile::Format::kPNG);
    // The area's corner (100, 200) has to land on pixel (0, 0), and its 100 by 60 points give 100
    // by 60 pixels.
    ASSERT_EQ(file->BeginPage({100, 200, 200, 260}, fError), kNoError) << fError;
    DrawFrameAndSquare(file->GetPort());
    ASSERT_EQ(file->Finish(fError), kNoError) << fError;

    const Picture picture = ReadPNGFile(fFolder / "page.png", fError);
    ASSERT_EQ(picture.width, 100) << fError;
    ASSERT_EQ(picture.height, 60);
    EXPECT_EQ(picture.At(2, 2), kWhite);
    EXPECT_EQ(picture.At(50, 30), kWhite) << "the frame is not filled";
    EXPECT_EQ(picture.At(30, 30), kRed);
    EXPECT_EQ(picture.At(19, 30), kWhite) << "the square starts at page x 20";
    EXPECT_EQ(picture.At(39, 39), kRed);
    EXPECT_EQ(picture.At(40, 40), kWhite);

    // The hairline is one crisp black pixel wide, on the frame's edge.
    for (const auto& [x, y] : {std::pair{10, 30}, {50, 10}, {90, 30}, {50, 50}}) {
        // The two points with y == 30 lie on the left and right edges, where the line's neighbours
        // differ in x. The other two lie on the top and bottom edges, with neighbours in y.
        const bool vertical = y == 30;
        const uint32 before = vertical ? picture.At(x - 1, y) : picture.At(x, y - 1);
        const uint32 on = picture.At(x, y);
        const uint32 after = vertical ? picture.At(x + 1, y) : picture.At(x, y + 1);
        // An edge at 10 is the boundary between pixels 9 and 10, so either may carry the line.
        // Exactly one black pixel of the three is wanted, and the next check rules out the third,
        // pixel 11.
        EXPECT_EQ((before == kBlack) + (on == kBlack) + (after == kBlack), 1) << x << "," << y;
        EXPECT_TRUE(before == kBlack || on == kBlack) << x << "," << y;
        EXPECT_EQ(vertical ? picture.At(x + 2, y) : picture.At(x, y + 2), kWhite);
    }
}

TEST_F(CairoFileTest, PictureResolutionScalesPixelsNotLineWidthsOfHairlines)
{
    auto file = Create("double.png", 2);
    ASSERT_EQ(file->BeginPage({100, 200, 200, 260}, fError), kNoError) << fError;
    InterfacePtr<IGraphicsState> state(file->GetPort(), IGraphicsState::kIID);
    ASSERT_TRUE(state);
    // Products apply from left to right: the page's corner goes to the origin first and the scale
    // follows, so (110, 210) becomes (10, 10) and then (20, 20). The other order would shift by
    // 100 pixels instead of 200.
    EXPECT_EQ(state->GetMatrix(), VokMatrix::Translation(-100, -200) * VokMatrix::Scale(2, 2));
    EXPECT_TRUE(InterfacePtr<IDrawOptions>(file->GetPort(), IDrawOptions::kIID));
    DrawFrameAndSquare(file->GetPort());
    ASSERT_EQ(file->Finish(fError), kNoError) << fError;

    const Picture picture = ReadPNGFile(fFolder / "double.png", fError);
    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 120);
    // The square's 20 to 40 points become pixels 40 to 79, so 41 and 79 lie inside and 81 lies
    // outside.
    EXPECT_EQ(picture.At(41, 41), kRed);
    EXPECT_EQ(picture.At(79, 79), kRed);
    EXPECT_EQ(picture.At(81, 81), kWhite);
    // The frame's left edge is now at pixel 20. One black pixel of the three shows that the
    // hairline did not double with the resolution.
    EXPECT_EQ(
        (picture.At(19, 60) == kBlack) + (picture.At(20, 60) == kBlack) + (picture.At(21, 60) == kBlack), 1);
}

// Clips hold until the state that was saved before them comes back; dashes break a line.
TEST_F(CairoFileTest, ClipsAndDashesReachThePicture)
{
    auto file = Create("clip.png");
    ASSERT_EQ(file->BeginPage({0, 0, 100, 100}, fError), kNoError) << fError;
    IGraphicsPort* port = file->GetPort();
    port->SaveState();
    port->ClipToRect({0, 0, 50, 100});
    port->SetRGBColor(1, 0, 0);
    // The rectangle is 100 wide but the clip ends at x = 50, so (25, 25) turns red while (75, 25)
    // stays white.
    port->AddRectPath({0, 0, 100, 50});
    port->Fill();
    port->RestoreState();
    port->NewPath();
    port->SetGray(0);
    // A width of 2 centred on y = 80 fills rows 79 and 80 completely, so the probes in row 80 meet
    // full black and no blend.
    port->SetLineWidth(2);
    // From x = 0 the dash inks 0 to 10, skips 10 to 20 and inks 20 to 30, which the probes at 5,
    // 15 and 25 hit in turn.
    port->SetLineDash({10, 10}, 0);
    port->MoveTo(0, 80);
    port->LineTo(100, 80);
    port->Stroke();
    ASSERT_EQ(file->Finish(fError), kNoError) << fError;

    const Picture picture = ReadPNGFile(fFolder / "clip.png", fError);
    EXPECT_EQ(picture.At(25, 25), kRed);
    EXPECT_EQ(picture.At(75, 25), kWhite) << "clipped away";
    EXPECT_EQ(picture.At(5, 80), kBlack);
    EXPECT_EQ(picture.At(15, 80), kWhite) << "a gap of the dash";
    EXPECT_EQ(picture.At(25, 80), kBlack);
}

// Coordinates that are no numbers, a matrix that flattens everything and dash lengths that make no
// line draw nothing of their own, and spoil nothing else.
TEST_F(CairoFileTest, UndrawableInputLeavesTheRestOfThePage)
{
    auto file = Create("odd.png");
    ASSERT_EQ(file->BeginPage({0, 0, 40, 40}, fError), kNoError) << fError;
    IGraphicsPort* port = file->GetPort();
    port->SetGray(0);
    port->MoveTo(std::nan(""), 0);
    port->LineTo(10, 10);
    port->Stroke();
    port->SaveState();
    // Cairo puts a context into a lasting error state when it is given a matrix without an inverse
    // or a negative dash length. The black line at the end therefore shows that the port keeps
    // both from stopping later drawing.
    port->ConcatMatrix(VokMatrix::Scale(0, 0));
    port->SetLineWidth(3);
    port->AddRectPath({0, 0, 10, 10});
    port->Stroke();
    port->RestoreState();
    port->SetLineDash({-1, 4}, 0);
    port->SetLineWidth(2);
    port->MoveTo(0, 20);
    port->LineTo(40, 20);
    port->Stroke();
    ASSERT_EQ(file->Finish(fError), kNoError) << fError;

    const Picture picture = ReadPNGFile(fFolder / "odd.png", fError);
    // Were the NaN taken as 0, the line from (0, 0) to (10, 10) would run through this pixel.
    EXPECT_EQ(picture.At(5, 5), kWhite);
    EXPECT_EQ(picture.At(30, 20), kBlack) << "refused dashes draw a solid line";
}

TEST_F(CairoFileTest, DocumentsAreWellFormedAndPDFTakesAPageForEachSpread)
{
    auto svg = Create("page.svg");
    ASSERT_EQ(svg->BeginPage({0, 0, 300, 200}, fError), kNoError) << fError;
    DrawFrameAndSquare(svg->GetPort());
    // The refused second page must not harm the first: Finish still succeeds afterwards and the
    // file is complete.
    EXPECT_EQ(svg->BeginPage({0, 0, 300, 200}, fError), kFilePageError) << "an SVG file holds one page";
    ASSERT_EQ(svg->Finish(fError), kNoError) << fError;
    const std::string svgText = Contents(fFolder / "page.svg");
    EXPECT_EQ(svgText.rfind("<?xml", 0), 0u);
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
    EXPECT_NE(svgText.find("</svg>"), std::string::npos);

    // The extension is in capitals on purpose, since the format must be found whatever its case.
    auto pdf = Create("spreads.PDF");
    ASSERT_EQ(pdf->GetFormat(), CairoFile::Format::kPDF);
    for (int32 spread = 0; spread < 3; ++spread) {
        // Each BeginPage also ends the page before it, as no other call comes between. The widths
        // are 612, 1224 and 1836 points, and the last one is searched for in the file's text.
        ASSERT_EQ(pdf->BeginPage({0, 0, 612.0 * (spread + 1), 792}, fError), kNoError) << fError;
        DrawFrameAndSquare(pdf->GetPort());
    }
    ASSERT_EQ(pdf->Finish(fError), kNoError) << fError;
    EXPECT_EQ(pdf->BeginPage({0, 0, 10, 10}, fError), kFilePageError) << "nothing after the file is written";
    const std::string pdfText = Contents(fFolder / "spreads.PDF");
    EXPECT_EQ(pdfText.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdfText.find("%%EOF", pdfText.size() - 16), std::string::npos);
    // "/Type /Page" is also the start of "/Type /Pages", the page tree's entry, so those matches
    // are left out: one tree entry and three pages give four matches and a count of 3.
    int32 pages = 0;
    for (std::size_t at = pdfText.find("/Type /Page"); at != std::string::npos;
         at = pdfText.find("/Type /Page", at + 1))
        pages += pdfText.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 3);
    EXPECT_NE(pdfText.find("1836 792"), std::string::npos) << "the third page is three pages wide";
}

TEST_F(CairoFileTest, RefusesWhatCannotBeMade)
{
    EXPECT_FALSE(CairoFile::Create(fFolder / "page.jpg", 1, fError));
    EXPECT_NE(fError.find(".png, .svg or .pdf"), std::string::npos) << fError;
    EXPECT_FALSE(CairoFile::Create(fFolder / "page.png", 0, fError));

    struct Case {
        VokRect area;
        VokReal pixelsPerPoint;
    };
    // The second case is 100,010,000 pixels. The third is 25,005,000 at one pixel per point, but
    // 10,002 by 10,000, or 100,020,000, at two.
    const Case kTooLarge[] = {
        {{0, 0, kMaxPictureSide + 1, 10}, 1}, // one side too long
        {{0, 0, 10'000, 10'001}, 1}, // too many pixels
        {{0, 0, 5'001, 5'000}, 2}, // too many at that resolution
    };
    for (const Case& c : kTooLarge) {
        // Creation succeeds even here, because the size is known only once BeginPage gets an area.
        auto file = Create("large.png", c.pixelsPerPoint);
        fError.clear();
        EXPECT_EQ(file->BeginPage(c.area, fError), kPictureTooLargeError) << c.area.Width();
        EXPECT_NE(fError.find("pixels"), std::string::npos) << fError;
        EXPECT_EQ(file->Finish(fError), kFilePageError) << "no page, no file";
    }
    EXPECT_FALSE(std::filesystem::exists(fFolder / "large.png"));

    auto empty = Create("empty.png");
    EXPECT_EQ(empty->BeginPage({0, 0, 0, 10}, fError), kFilePageError);

    auto png = Create("one.png");
    ASSERT_EQ(png->BeginPage({0, 0, 10, 10}, fError), kNoError);
    EXPECT_EQ(png->BeginPage({0, 0, 10, 10}, fError), kFilePageError);

    std::string error;
    // A missing folder does not stop Create. A PDF reports it at BeginPage and again at Finish,
    // whereas the PNG below accepts its page and fails only at Finish.
    auto lost = CairoFile::Create(fFolder / "missing" / "page.pdf", 1, error);
    EXPECT_EQ(lost->BeginPage({0, 0, 10, 10}, error), kFileWriteError);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // Emptied so that the message checked next can come only from Finish.
    error.clear();
    EXPECT_EQ(lost->Finish(error), kFileWriteError) << "the file stays unmade";
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    auto lostPicture = CairoFile::Create(fFolder / "missing" / "page.png", 1, error);
    ASSERT_EQ(lostPicture->BeginPage({0, 0, 10, 10}, error), kNoError);
    EXPECT_EQ(lostPicture->Finish(error), kFileWriteError);
}

} // namespace
