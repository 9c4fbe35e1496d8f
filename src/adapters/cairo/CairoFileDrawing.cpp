// Draws spreads through the real draw manager into a file port. A file is written beside its
// destination and renamed over it once whole, so that a failed drawing leaves no half-written
// file and an earlier file at the path stays as it was.

#include "adapters/cairo/CairoFileDrawing.h"

#include "adapters/WritePath.h"
#include "adapters/cairo/CairoFile.h"
#include "app/views/DrawnSpreads.h"
#include "host/drawing/DocumentDrawing.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/om/IObjectModel.h"
#include "host/views/IViewScreenMode.h"
#include "host/views/IViewScroller.h"
#include "host/views/ViewIDs.h"

#include <cmath>
#include <random>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A value outside the listed modes ends as the normal screen mode, just as kNormal does.
int32 ScreenModeOf(DrawFileOptions::Mode mode)
{
    switch (mode) {
    case DrawFileOptions::Mode::kNormal:
        break;
    case DrawFileOptions::Mode::kPreview:
        return kScreenModePreview;
    case DrawFileOptions::Mode::kBleed:
        return kScreenModeBleed;
    case DrawFileOptions::Mode::kSlug:
        return kScreenModeSlug;
    }
    return kScreenModeNormal;
}

// The search goes on behind the inserted text, so a replacement that itself holds the search text
// still comes to an end: with "a" to "aa", "ba" becomes "baa" and the loop stops. An empty search
// text changes nothing.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); !from.empty() && at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The file being written until it is whole: beside the destination, with its extension, so
/// that it is of the same format and on the same file system.
class PartialFile {
public:
    // Only works out the names and creates no file. For /out/book.pdf the partial path is
    // /out/.book.partial-81.pdf, where 81 stands for a random number that keeps two drawings to
    // one destination apart.
    explicit PartialFile(const fs::path& destination)
        : fDestination(destination)
        , fPartial(destination.parent_path()
              / ("." + destination.stem().string() + ".partial-" + std::to_string(std::random_device{}())
                  + destination.extension().string()))
    {
    }
    // Runs after success and failure alike. After a successful rename nothing is left under the
    // partial name, so the removal does nothing; the error code form keeps a failed removal from
    // throwing out of the destructor.
    ~PartialFile()
    {
        std::error_code ignored;
        fs::remove(fPartial, ignored);
    }
    // A copy would remove the same partial file a second time, perhaps while the other one is
    // still being written.
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    const fs::path& Path() const { return fPartial; }

    /// The message as the user should read it: about the destination, not the partial file.
    std::string AboutDestination(std::string message) const
    {
        ReplaceAll(message, fPartial.string(), fDestination.string());
        return message;
    }

    /// An empty answer when the whole file is in place.
    std::string MoveIntoPlace() const
    {
        // Call this after Finish has succeeded: whatever stands under the partial name now takes
        // the destination's place, including that of an earlier file there.
        std::error_code ec;
        fs::rename(fPartial, fDestination, ec);
        if (ec)
            return "Cannot write \"" + fDestination.string() + "\": " + ec.message() + ".";
        return {};
    }

private:
    fs::path fDestination;
    fs::path fPartial;
};

/// Draws the spread on the file's current page, which shows area.
void DrawOnPage(CairoFile& file, const UIDRef& spread, const VokRect& area, VokReal pixelsPerPoint,
    const DrawFileOptions& options)
{
    IGraphicsPort* port = file.GetPort();
    GraphicsData gd = GraphicsDataForPort(port);
    // Has to live until the spread is drawn, because gd is given only what manager.Get() returns.
    DocumentDrawManager manager;
    gd.drawManager = manager.Get();
    // Brings the area's top left corner to the page's origin. With a left edge of 10 and a scale
    // of 1, x = 25 lands at 15.
    gd.contentToWindow
        = VokMatrix::Translation(-area.left, -area.top) * VokMatrix::Scale(pixelsPerPoint, pixelsPerPoint);
    gd.windowToContent = gd.contentToWindow.Inverse();

    // Declared outside the branch because gd.view takes the bare pointer: the view must still
    // exist when DrawSpreadShape runs.
    InterfacePtr<IVokUnknown> view;
    if (!options.output) {
        view = InterfacePtr<IVokUnknown>(CreateObject(kLayoutViewBoss, IViewScreenMode::kIID));
        if (InterfacePtr<IViewScreenMode> mode(view.get(), IViewScreenMode::kIID); mode)
            mode->SetScreenMode(ScreenModeOf(options.mode));
        if (InterfacePtr<IViewScroller> scroller(view.get(), IViewScroller::kIID); scroller)
            scroller->SetScale(pixelsPerPoint, pixelsPerPoint);
        gd.view = view.get();
    } else if (gd.drawOptions) {
        gd.drawOptions->SetOption(kOutputPaperOption, 1);
    }
    // Output decides first, and the mode then adds no flag. Without output, the preview, bleed and
    // slug modes share the preview flag, and the normal mode draws with no flag.
    uint32 flags = 0;
    if (options.output)
        flags |= kDrawOutputFlag;
    else if (options.mode != DrawFileOptions::Mode::kNormal)
        flags |= kDrawPreviewFlag;
    DrawSpreadShape(gd, spread, int32(flags));
}

std::string TooLarge(const VokRect& area, VokReal pixelsPerPoint)
{
    // Part of a pixel counts as a whole one: 595.2 points at 2 pixels per point are 1190.4,
    // reported as 1191.
    auto pixels = [&](VokReal points) { return PixelCount(std::ceil(points * pixelsPerPoint)); };
    return "A picture of " + pixels(area.Width()) + " x " + pixels(area.Height())
        + " pixels is too large to make (at most " + std::to_string(kMaxPicturePixels) + " pixels, "
        + std::to_string(kMaxPictureSide) + " on a side): use a lower zoom.";
}

/// Why no picture or document file can be written at the path, for the user; empty when it can.
std::string WriteRefusal(const fs::path& path)
{
    // The NUL case does without this prefix, which would carry the NUL byte into the message.
    const std::string prefix = "Cannot write \"" + path.string() + "\": ";
    switch (CheckWritePath(path)) {
    case WritePathFault::kNone:
        break;
    case WritePathFault::kNamesNoFile:
        return prefix + "the path names no file; give the path of a file.";
    case WritePathFault::kHoldsNul:
        return "Cannot write the file: its path holds a NUL byte; give a path without one.";
    case WritePathFault::kNoFolder:
        return prefix + "the folder \"" + path.parent_path().string()
            + "\" does not exist; give a path in a folder that exists.";
    case WritePathFault::kParentNotAFolder:
        return prefix + "\"" + path.parent_path().string() + "\" is not a folder; give a path in a folder.";
    case WritePathFault::kIsAFolder:
        return prefix + "it is a folder; give the path of a file in it.";
    case WritePathFault::kSpecialFile:
        return prefix + "it is a device or other special file; give the path of a file.";
    }
    return {};
}

class CairoFileDrawing final : public IFileDrawing {
public:
    std::string DrawSpread(
        const UIDRef& spread, const fs::path& path, const DrawFileOptions& options) const override
    {
        if (!IsDrawableSpread(spread))
            return "There is no spread to draw.";
        // The negated comparison also refuses NaN, for which zoom > 0 is false. Infinity passes it
        // and is stopped by isfinite.
        if (!(options.zoom > 0) || !std::isfinite(options.zoom))
            return "The zoom must be a positive number.";
        std::string error;
        // The destination's own name is checked first, so that a refusal names it.
        if (!CairoFile::Create(path, options.zoom, error))
            return error;
        if (std::string refused = WriteRefusal(path); !refused.empty())
            return refused;
        const VokRect area = DrawnSpreadArea(spread, options.mode, options.output);
        // Declared before the CairoFile and so destroyed after it: on an early return the file
        // object is gone before its partial file is removed.
        PartialFile partial(path);
        std::unique_ptr<CairoFile> file
            = CairoFile::Create(partial.Path(), options.zoom, error, !options.output);
        if (!file)
            return partial.AboutDestination(error);
        const VokReal pixelsPerPoint = options.zoom;
        // The size failure gets its own text with the pixel counts and the advice on zoom. Other
        // failures use the text BeginPage left in error, with the partial path replaced.
        if (const ErrorCode began = file->BeginPage(area, error); began == kPictureTooLargeError)
            return TooLarge(area, pixelsPerPoint);
        else if (began != kNoError)
            return partial.AboutDestination(error);
        DrawOnPage(*file, spread, area, pixelsPerPoint, options);
        // Must come before the move, so that a file that could not be finished is not renamed over
        // the destination.
        if (file->Finish(error) != kNoError)
            return partial.AboutDestination(error);
        return partial.MoveIntoPlace();
    }

    std::string DrawDocument(IDataBase* db, const fs::path& path) const override
    {
        const std::vector<UID> spreads = DocumentSpreadUIDs(db);
        if (spreads.empty())
            return "The document has no spread to draw.";
        std::string error;
        // Made for the real path although no page is drawn to it: it tells the format, and its
        // refusal names the path the user gave.
        std::unique_ptr<CairoFile> check = CairoFile::Create(path, 1.0, error);
        if (!check)
            return error;
        if (check->GetFormat() != CairoFile::Format::kPDF)
            return "A document is drawn into a PDF file: use a .pdf file rather than \"" + path.string()
                + "\".";
        if (std::string refused = WriteRefusal(path); !refused.empty())
            return refused;
        PartialFile partial(path);
        std::unique_ptr<CairoFile> file = CairoFile::Create(partial.Path(), 1.0, error);
        if (!file)
            return partial.AboutDestination(error);
        // The mode keeps its default; the same options serve the area and the drawing of each
        // spread, so the two agree.
        DrawFileOptions options;
        options.output = true;
        // Each spread becomes one page, in the order DocumentSpreadUIDs gives. A failure on a
        // later page gives up the earlier ones too, since they share the partial file.
        for (const UID uid : spreads) {
            const UIDRef spread(db, uid);
            const VokRect area = DrawnSpreadArea(spread, options.mode, options.output);
            if (file->BeginPage(area, error) != kNoError)
                return partial.AboutDestination(error);
            DrawOnPage(*file, spread, area, 1.0, options);
        }
        if (file->Finish(error) != kNoError)
            return partial.AboutDestination(error);
        return partial.MoveIntoPlace();
    }
};

} // namespace

std::unique_ptr<IFileDrawing> MakeCairoFileDrawing()
{
    return std::make_unique<CairoFileDrawing>();
}
