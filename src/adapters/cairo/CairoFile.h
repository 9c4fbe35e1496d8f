#pragma once
// Drawing into a picture or document file: PNG, SVG or PDF, chosen by the file's extension. The
// drawing goes through an IGraphicsPort; a PDF file takes a page for every BeginPage, the others
// one page.

#include "host/base/Geometry.h"
#include "host/drawing/IGraphicsPort.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// The picture would have more pixels than can be made.
inline constexpr ErrorCode kPictureTooLargeError = 0x7c02;
/// The file cannot be created or written.
inline constexpr ErrorCode kFileWriteError = 0x7c03;
/// A page with no area, a second page for a one-page format, or drawing before the first page.
inline constexpr ErrorCode kFilePageError = 0x7c04;

/// The largest picture made, in pixels; the width or height alone may not exceed kMaxPictureSide.
inline constexpr int64 kMaxPicturePixels = 100'000'000;
inline constexpr int32 kMaxPictureSide = 32'767;

/// A number of pixels for a message: a whole number, or words when it is too large for one.
inline std::string PixelCount(VokReal pixels)
{
    return pixels >= 0 && pixels < 1e15 ? std::to_string(int64(pixels)) : "more than 10^15";
}

/// The pixels of a picture read back from a PNG file, row by row, each 0xRRGGBB.
struct Picture {
    int32 width = 0;
    int32 height = 0;
    std::vector<uint32> pixels;
    /// 0 outside the picture.
    uint32 At(int32 x, int32 y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height
            ? pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]
            : 0;
    }
};

/// An empty picture with the reason in error when the file is no PNG that can be read.
Picture ReadPNGFile(const std::filesystem::path& file, std::string& error);

class CairoFile {
public:
    enum class Format { kPNG, kSVG, kPDF };

    /// nullptr with the reason in error when the extension (.png, .svg, .pdf, in any case) names
    /// no format. Each point drawn is pixelsPerPoint pixels of a picture, or pixelsPerPoint points
    /// of a PDF or SVG page.
    /// A screen port answers IScreenPort, and is drawn into as a window is.
    static std::unique_ptr<CairoFile> Create(
        const std::filesystem::path& file, VokReal pixelsPerPoint, std::string& error, bool screen = false);
    ~CairoFile();

    Format GetFormat() const;
    /// The port to draw the page through, with IGraphicsState and IDrawOptions on its boss. It
    /// draws nothing before the first page or after Finish.
    IGraphicsPort* GetPort() const;

    /// Starts a page that shows area (in points, of the coordinates drawn in): its left-top is the
    /// page's corner. The graphics state starts afresh. Raster pages start white.
    ErrorCode BeginPage(const VokRect& area, std::string& error);
    /// Ends the last page and writes the file; the port draws nothing afterwards.
    ErrorCode Finish(std::string& error);

private:
    struct State;
    explicit CairoFile(std::unique_ptr<State> state);
    std::unique_ptr<State> fState;
};
