/*
 * Turns drawing calls into a PNG, SVG or PDF file with Cairo. Create picks the format and makes a
 * port; BeginPage opens a surface or moves on to the next PDF page, makes a context on it and
 * lends that to the port, whose device methods replay the current path and style there. Finish
 * detaches the port and writes the result. The file's state owns surface and context, while the
 * port holds a bare pointer, null before the first page and after Finish, which its device methods
 * test before they draw.
 */
#include "adapters/cairo/CairoFile.h"

#include "adapters/WritePath.h"
#include "adapters/cairo/CairoIDs.h"
#include "host/drawing/CGraphicsPort.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <cctype>
#include <cmath>

namespace {

/// Width of a line of width 0, in device units: one pixel of a picture.
constexpr VokReal kRasterHairline = 1.0;
/// ... and in points of a document, thin enough to read as the thinnest line on print.
constexpr VokReal kVectorHairline = 0.25;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// Both matrices list their members in the same order: x' = a*x + c*y + tx and y' = b*x + d*y + ty.
cairo_matrix_t ToCairo(const VokMatrix& m)
{
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// A value that is not finite becomes 0, infinity included; 1.5 becomes 1.
VokReal Clamp01(VokReal v)
{
    return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
}

// Draws through a Cairo context that the file gives it for each page.
class CairoPort final : public CGraphicsPort {
public:
    explicit CairoPort(Boss* boss)
        : CGraphicsPort(boss)
    {
    }

    // The context is borrowed: it must stay alive until Detach or the next Attach. device becomes
    // the starting matrix of the page's graphics state.
    void Attach(cairo_t* cr, const VokMatrix& device, VokReal hairline, bool raster)
    {
        fCairo = cr;
        fHairline = hairline;
        fRaster = raster;
        ResetGraphics(device);
    }
    void Detach() { fCairo = nullptr; }

private:
    void DeviceSaveState() override
    {
        if (fCairo)
            cairo_save(fCairo);
    }
    void DeviceRestoreState() override
    {
        if (fCairo)
            cairo_restore(fCairo);
    }

    void DeviceFill(FillRule rule) override
    {
        if (!fCairo || !IsDrawable(GetCurrentPath()))
            return;
        // The save and restore keep the colour, fill rule and identity matrix set here out of the
        // state that DeviceSaveState and DeviceRestoreState manage.
        cairo_save(fCairo);
        SetDevicePath(GetCurrentPath());
        SetColor();
        cairo_set_fill_rule(fCairo, FillRuleOf(rule));
        cairo_fill(fCairo);
        cairo_restore(fCairo);
    }

    void DeviceStroke() override
    {
        const PortState& state = GetCurrentState();
        const bool hairline = state.lineWidth <= 0;
        // A matrix that cannot be inverted would put the context into a lasting error state, and
        // nothing more would be drawn. A hairline never hands its matrix to Cairo, so it is
        // exempt.
        if (!fCairo || !IsDrawable(GetCurrentPath()) || (!hairline && !state.matrix.IsInvertible()))
            return;
        cairo_save(fCairo);
        SetDevicePath(GetCurrentPath());
        SetColor();
        cairo_set_line_cap(fCairo, CapOf(state.lineEnd));
        // A copy, because the hairline branch scales the lengths while the graphics state must
        // keep its own.
        std::vector<VokReal> dashes = state.dashes;
        VokReal phase = state.dashPhase;
        if (hairline) {
            // A hairline is as thin as the device allows, whatever the matrix; its dashes are
            // taken to the device with the matrix's scale.
            const VokReal scale = std::sqrt(std::abs(state.matrix.Determinant()));
            // A matrix that scales by 3 both ways has determinant 9, so scale is 3 and a dash of 4
            // becomes 12 device units.
            for (VokReal& d : dashes)
                d *= scale;
            phase *= scale;
            cairo_set_line_width(fCairo, fHairline);
            // Without antialiasing the one-pixel line stays solid instead of being spread faintly
            // over two rows of pixels.
            if (fRaster)
                cairo_set_antialias(fCairo, CAIRO_ANTIALIAS_NONE);
        } else {
            // Set only after the path is built: Cairo has already fixed the points in device
            // space, so the matrix now shapes just the pen and the dashes. A width of 2 under a
            // scale of 3 draws 6 units wide, and an uneven scale gives a pen that is wider one
            // way.
            const cairo_matrix_t m = ToCairo(state.matrix);
            cairo_set_matrix(fCairo, &m);
            cairo_set_line_width(fCairo, state.lineWidth);
        }
        // Lengths the library would refuse draw a solid line.
        if (std::any_of(dashes.begin(), dashes.end(), [](VokReal d) { return d > 0; })
            && std::all_of(dashes.begin(), dashes.end(), [](VokReal d) { return d >= 0 && std::isfinite(d); })
            && std::isfinite(phase))
            cairo_set_dash(fCairo, dashes.data(), int(dashes.size()), phase);
        cairo_stroke(fCairo);
        cairo_restore(fCairo);
    }

    // Unlike fill and stroke, this does not save and restore the context, since that would undo
    // the clip at once. The clip narrows the one in force and lasts until DeviceRestoreState
    // brings back the earlier one.
    void DeviceClip(const PortPath& path, FillRule rule) override
    {
        if (!fCairo)
            return;
        // A path that cannot be drawn leaves nothing visible, as an empty one does.
        SetDevicePath(IsDrawable(path) ? path : PortPath{});
        cairo_set_fill_rule(fCairo, FillRuleOf(rule));
        cairo_clip(fCairo);
    }

    static bool IsDrawable(const PortPath& path) { return !path.IsEmpty() && path.IsFinite(); }

    void SetDevicePath(const PortPath& path)
    {
        // The points are already in device coordinates, so a matrix left on the context would
        // transform them twice.
        cairo_identity_matrix(fCairo);
        cairo_new_path(fCairo);
        for (const PortPathElement& e : path.Elements()) {
            const VokPoint* p = e.points;
            switch (e.kind) {
            case PortPathElement::Kind::kMoveTo:
                cairo_move_to(fCairo, p[0].x, p[0].y);
                break;
            case PortPathElement::Kind::kLineTo:
                cairo_line_to(fCairo, p[0].x, p[0].y);
                break;
            case PortPathElement::Kind::kCurveTo:
                cairo_curve_to(fCairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                break;
            case PortPathElement::Kind::kClose:
                cairo_close_path(fCairo);
                break;
            }
        }
    }

    void SetColor()
    {
        const PortColor& c = GetCurrentState().color;
        cairo_set_source_rgb(fCairo, Clamp01(c.red), Clamp01(c.green), Clamp01(c.blue));
    }

    static cairo_fill_rule_t FillRuleOf(FillRule rule)
    {
        return rule == FillRule::kEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
    }
    static cairo_line_cap_t CapOf(LineEndStyle style)
    {
        switch (style) {
        case LineEndStyle::kRound:
            return CAIRO_LINE_CAP_ROUND;
        case LineEndStyle::kSquare:
            return CAIRO_LINE_CAP_SQUARE;
        case LineEndStyle::kButt:
            break;
        }
        // Butt ends, and also the answer for a value outside the enumeration.
        return CAIRO_LINE_CAP_BUTT;
    }

    cairo_t* fCairo = nullptr;
    VokReal fHairline = kRasterHairline;
    bool fRaster = true;
};

std::string Lowercase(std::string s)
{
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string StatusText(cairo_status_t status)
{
    if (status == CAIRO_STATUS_WRITE_ERROR)
        return "the file cannot be written there; check that its folder exists and may be written to";
    return cairo_status_to_string(status);
}

} // namespace

// Ties the class to the ID that the boss table gives for IGraphicsPort; the downcast in
// State::Port relies on that pairing.
HOST_IMPLEMENTATION(CairoPort, kCairoPortImpl);

// What a file keeps between calls. The surface outlives a single page only for PDF, where one
// surface takes all the pages, each through a context of its own.
struct CairoFile::State {
    std::filesystem::path file;
    Format format = Format::kPNG;
    VokReal pixelsPerPoint = 1;
    InterfacePtr<IGraphicsPort> port;
    SurfacePtr surface;
    ContextPtr cairo;
    // Pages begun successfully. Zero makes OpenSurface create the SVG or PDF surface, and Finish
    // refuse to write.
    int32 pages = 0;
    bool finished = false;
    /// Why the file cannot be made, once that is known; every later call answers it.
    std::string failure;

    CairoPort& Port() const { return *static_cast<CairoPort*>(port.get()); }
    /// Whether a page showing area can begin.
    ErrorCode CheckPage(const VokRect& area, std::string& error) const;
    /// The surface the page draws on: a new picture, the file's first page, or the next page of
    /// a PDF.
    ErrorCode OpenSurface(const VokRect& area, std::string& error);
};

// Changes nothing, so a refused page leaves the file as it was. An earlier surface failure is
// answered first, ahead of any fault in the area.
ErrorCode CairoFile::State::CheckPage(const VokRect& area, std::string& error) const
{
    if (!failure.empty()) {
        error = failure;
        return kFileWriteError;
    }
    if (finished) {
        error = "The file is already written.";
        return kFilePageError;
    }
    // Written as "not greater than 0" so that NaN is refused too.
    if (!(area.Width() > 0) || !(area.Height() > 0) || !std::isfinite(area.Width())
        || !std::isfinite(area.Height())) {
        error = "A page must have a width and a height.";
        return kFilePageError;
    }
    if (pages > 0 && format != Format::kPDF) {
        error = "A " + std::string(format == Format::kPNG ? "PNG" : "SVG") + " file holds one page.";
        return kFilePageError;
    }
    return kNoError;
}

ErrorCode CairoFile::State::OpenSurface(const VokRect& area, std::string& error)
{
    if (format == Format::kPNG) {
        // Part of a pixel counts as a whole one: 100.5 points at 1 pixel per point give 101. The
        // tolerance keeps a rounding error just above a whole number from adding a pixel.
        const VokReal w = std::ceil(area.Width() * pixelsPerPoint - kRealTolerance);
        const VokReal h = std::ceil(area.Height() * pixelsPerPoint - kRealTolerance);
        // Written so that a side that is not a number is too large as well.
        if (!(w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= VokReal(kMaxPicturePixels))) {
            error = "The picture would be " + PixelCount(w) + " x " + PixelCount(h) + " pixels; at most "
                + std::to_string(kMaxPicturePixels) + " pixels, and " + std::to_string(kMaxPictureSide)
                + " on a side, can be made. Use a lower resolution.";
            return kPictureTooLargeError;
        }
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(w), int(h)));
    } else if (pages == 0) {
        // Cairo opens the output file here, at the first page, whereas a PNG touches the disk only
        // in Finish.
        const std::string name = file.string();
        const VokReal w = area.Width() * pixelsPerPoint, h = area.Height() * pixelsPerPoint;
        surface.reset(format == Format::kPDF ? cairo_pdf_surface_create(name.c_str(), w, h)
                                             : cairo_svg_surface_create(name.c_str(), w, h));
    } else {
        // Only a PDF gets this far, as CheckPage refuses a second page for the other formats. The
        // old context must emit its page before the size changes, because the new size applies to
        // the page that is then current.
        cairo_show_page(cairo.get());
        cairo_pdf_surface_set_size(
            surface.get(), area.Width() * pixelsPerPoint, area.Height() * pixelsPerPoint);
    }
    // Cairo's create functions return a surface in an error state rather than null, so the status
    // has to be asked for. The port lets go of the context before it is destroyed.
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
        failure = error = "Cannot create \"" + file.string() + "\": " + StatusText(status) + ".";
        Port().Detach();
        cairo.reset();
        surface.reset();
        return kFileWriteError;
    }
    return kNoError;
}

CairoFile::CairoFile(std::unique_ptr<State> state)
    : fState(std::move(state))
{
}

// Whoever still holds the port once the file is gone then draws nothing, instead of using a
// destroyed context.
CairoFile::~CairoFile()
{
    if (fState->port)
        fState->Port().Detach();
}

std::unique_ptr<CairoFile> CairoFile::Create(
    const std::filesystem::path& file, VokReal pixelsPerPoint, std::string& error, bool screen)
{
    // Tested first, because Cairo takes the name as a C string and would stop at the NUL.
    if (HoldsNul(file)) {
        error = "Cannot write the file: its path holds a NUL byte.";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    // "A.PDF" gives ".pdf". A file named just ".png" has no extension by the rules of
    // std::filesystem and is refused below.
    const std::string extension = Lowercase(file.extension().string());
    if (extension == ".png")
        state->format = Format::kPNG;
    else if (extension == ".svg")
        state->format = Format::kSVG;
    else if (extension == ".pdf")
        state->format = Format::kPDF;
    else {
        error = "Cannot write \"" + file.string() + "\": use a .png, .svg or .pdf file.";
        return nullptr;
    }
    if (!(pixelsPerPoint > 0) || !std::isfinite(pixelsPerPoint)) {
        error = "The resolution must be a positive number of pixels per point.";
        return nullptr;
    }
    // Either class supplies a CairoPort for this interface, the screen class by inheritance.
    state->port.reset(static_cast<IGraphicsPort*>(
        CreateObject(screen ? kCairoScreenPortBoss : kCairoPortBoss, IGraphicsPort::kIID)));
    if (!state->port) {
        error = "The file port is not available.";
        return nullptr;
    }
    state->file = file;
    state->pixelsPerPoint = pixelsPerPoint;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<CairoFile>(new CairoFile(std::move(state)));
}

CairoFile::Format CairoFile::GetFormat() const
{
    return fState->format;
}

IGraphicsPort* CairoFile::GetPort() const
{
    return fState->port.get();
}

ErrorCode CairoFile::BeginPage(const VokRect& area, std::string& error)
{
    State& s = *fState;
    if (const ErrorCode checked = s.CheckPage(area, error); checked != kNoError)
        return checked;
    if (const ErrorCode opened = s.OpenSurface(area, error); opened != kNoError)
        return opened;

    // A new context for each page means that no clip, or save left open, carries over from the
    // page before.
    s.cairo.reset(cairo_create(s.surface.get()));
    // A new RGB24 surface is all zeros, which is black.
    if (s.format == Format::kPNG) {
        cairo_set_source_rgb(s.cairo.get(), 1, 1, 1);
        cairo_paint(s.cairo.get());
    }
    // The translation applies first: with left 10 and 2 pixels per point, x = 15 lands at (15 -
    // 10) * 2 = 10.
    const VokMatrix device = VokMatrix::Translation(-area.left, -area.top)
        * VokMatrix::Scale(s.pixelsPerPoint, s.pixelsPerPoint);
    s.Port().Attach(s.cairo.get(), device, s.format == Format::kPNG ? kRasterHairline : kVectorHairline,
        s.format == Format::kPNG);
    ++s.pages;
    return kNoError;
}

ErrorCode CairoFile::Finish(std::string& error)
{
    State& s = *fState;
    if (!s.failure.empty()) {
        error = s.failure;
        return kFileWriteError;
    }
    if (s.finished) {
        error = "The file is already written.";
        return kFilePageError;
    }
    // Set before the outcome is known, so that after a failed or empty Finish another BeginPage or
    // Finish is refused as well.
    s.finished = true;
    s.Port().Detach();
    if (s.pages == 0) {
        error = "Nothing was drawn: the file has no page.";
        return kFilePageError;
    }
    // A context keeps its first error and ignores later drawing, so a picture with such an error
    // is not written.
    cairo_status_t status = cairo_status(s.cairo.get());
    if (status == CAIRO_STATUS_SUCCESS) {
        if (s.format == Format::kPNG) {
            cairo_surface_flush(s.surface.get());
            status = cairo_surface_write_to_png(s.surface.get(), s.file.string().c_str());
        } else {
            // Emits the last page, which no further BeginPage will do. Finishing the surface then
            // writes the rest of the file, so the status is read only afterwards to catch write
            // errors.
            cairo_show_page(s.cairo.get());
            cairo_surface_finish(s.surface.get());
            status = cairo_surface_status(s.surface.get());
        }
    }
    s.cairo.reset();
    s.surface.reset();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "Cannot write \"" + s.file.string() + "\": " + StatusText(status) + ".";
        return kFileWriteError;
    }
    return kNoError;
}

Picture ReadPNGFile(const std::filesystem::path& file, std::string& error)
{
    const SurfacePtr surface(cairo_image_surface_create_from_png(file.string().c_str()));
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
        error = "Cannot read \"" + file.string() + "\": " + StatusText(status) + ".";
        return {};
    }
    cairo_surface_flush(surface.get());
    Picture picture;
    picture.width = cairo_image_surface_get_width(surface.get());
    picture.height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    picture.pixels.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int32 y = 0; y < picture.height; ++y) {
        // Rows are stride bytes apart, which may be more than width * 4, so each start is computed
        // from the stride. The mask drops the top byte of the pixel, which is unused or holds
        // alpha.
        const auto* row = reinterpret_cast<const uint32*>(data + std::ptrdiff_t(y) * stride);
        for (int32 x = 0; x < picture.width; ++x)
            picture.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return picture;
}
