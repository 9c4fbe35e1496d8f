#pragma once
// The port everything is drawn through, with a graphics state in the manner of a page
// description language.
//
// Coordinates are user coordinates: the current matrix maps them to the device. The path is not
// part of the graphics state: it is kept in device coordinates, survives SaveState and
// RestoreState, and is built under one matrix and painted under another as the drawing needs.
// Fill and FillEvenOdd keep the path, so that the same outline can be framed next; Stroke, Clip
// and ClipEvenOdd end it.

#include "host/base/Geometry.h"
#include "host/drawing/PortPath.h"
#include "host/om/IVokUnknown.h"

#include <vector>

/// How open ends of stroked lines are drawn.
enum class LineEndStyle : int32 { kButt = 0, kRound = 1, kSquare = 2 };

/// SetPaperPaintMode: how a port paints the paper colour. kPaperPaintHinted asks it to paint the
/// paper as the screen's paper preview shows it.
inline constexpr int32 kPaperPaintNormal = 0;
inline constexpr int32 kPaperPaintHinted = 2;

struct PortColor {
    VokReal red = 0;
    VokReal green = 0;
    VokReal blue = 0;
    bool operator==(const PortColor& o) const
    {
        return RealEqual(red, o.red) && RealEqual(green, o.green) && RealEqual(blue, o.blue);
    }
};

/// What SaveState keeps and RestoreState brings back.
struct PortState {
    /// User to device.
    VokMatrix matrix;
    PortColor color;
    /// In user units; 0 is the thinnest line the device draws.
    VokReal lineWidth = 1.0;
    LineEndStyle lineEnd = LineEndStyle::kButt;
    /// Lengths of dashes and gaps in user units, from phase on; empty for a solid line.
    std::vector<VokReal> dashes;
    VokReal dashPhase = 0;
    int32 paperPaintMode = kPaperPaintNormal;
    /// The bounding box of the clip in device coordinates; unset while nothing is clipped.
    std::optional<VokRect> clipBounds;
};

class IGraphicsPort : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1600};

    virtual void SaveState() = 0;
    /// Nothing when no state is saved.
    virtual void RestoreState() = 0;
    /// The current state; valid until the next call of the port.
    virtual const PortState& GetCurrentState() const = 0;
    /// The path being built, in device coordinates.
    virtual const PortPath& GetCurrentPath() const = 0;

    /// m is applied first, then the current matrix.
    virtual void ConcatMatrix(const VokMatrix& m) = 0;

    virtual void NewPath() = 0;
    virtual void MoveTo(VokReal x, VokReal y) = 0;
    virtual void LineTo(VokReal x, VokReal y) = 0;
    /// A cubic curve through two direction points to the end point.
    virtual void CurveTo(VokReal x1, VokReal y1, VokReal x2, VokReal y2, VokReal x3, VokReal y3) = 0;
    virtual void ClosePath() = 0;
    /// A closed subpath: left-top, right-top, right-bottom, left-bottom.
    virtual void AddRectPath(const VokRect& r) = 0;

    /// 0.0 black, 1.0 white.
    virtual void SetGray(VokReal gray) = 0;
    /// Each component from 0.0 to 1.0.
    virtual void SetRGBColor(VokReal red, VokReal green, VokReal blue) = 0;
    /// 0.0 draws the thinnest line the device can show.
    virtual void SetLineWidth(VokReal width) = 0;
    virtual void SetLineEndStyle(LineEndStyle style) = 0;
    /// An empty list draws solid lines.
    virtual void SetLineDash(const std::vector<VokReal>& dashes, VokReal phase) = 0;
    virtual void SetPaperPaintMode(int32 mode) = 0;

    /// Fills by the non-zero winding rule.
    virtual void Fill() = 0;
    virtual void FillEvenOdd() = 0;
    virtual void Stroke() = 0;
    /// Narrows the clip to the path by the non-zero winding rule.
    virtual void Clip() = 0;
    virtual void ClipEvenOdd() = 0;
    /// Narrows the clip to the rectangle; the path is left alone.
    virtual void ClipToRect(const VokRect& r) = 0;
};
