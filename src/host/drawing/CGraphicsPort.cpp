/*
 * Keeps the graphics state and the current path, hands painting, clipping and state saving to the
 * Device functions, and notes the calls while recording is on. Points are transformed as they are
 * added, so the path is in device space and a later ConcatMatrix does not move it. The recorded
 * arguments stay as the caller gave them. State setters record after they change the state, so a
 * noted call carries the state that results from it.
 */
#include "host/drawing/CGraphicsPort.h"

#include <utility>

const char* PortOpName(PortOp op)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // one missing here. A value outside the enumeration reaches the question mark at the end.
    switch (op) {
    case PortOp::kSaveState:
        return "SaveState";
    case PortOp::kRestoreState:
        return "RestoreState";
    case PortOp::kConcatMatrix:
        return "ConcatMatrix";
    case PortOp::kNewPath:
        return "NewPath";
    case PortOp::kMoveTo:
        return "MoveTo";
    case PortOp::kLineTo:
        return "LineTo";
    case PortOp::kCurveTo:
        return "CurveTo";
    case PortOp::kClosePath:
        return "ClosePath";
    case PortOp::kAddRectPath:
        return "AddRectPath";
    case PortOp::kSetGray:
        return "SetGray";
    case PortOp::kSetRGBColor:
        return "SetRGBColor";
    case PortOp::kSetLineWidth:
        return "SetLineWidth";
    case PortOp::kSetLineEndStyle:
        return "SetLineEndStyle";
    case PortOp::kSetLineDash:
        return "SetLineDash";
    case PortOp::kSetPaperPaintMode:
        return "SetPaperPaintMode";
    case PortOp::kFill:
        return "Fill";
    case PortOp::kFillEvenOdd:
        return "FillEvenOdd";
    case PortOp::kStroke:
        return "Stroke";
    case PortOp::kClip:
        return "Clip";
    case PortOp::kClipEvenOdd:
        return "ClipEvenOdd";
    case PortOp::kClipToRect:
        return "ClipToRect";
    }
    return "?";
}

void CGraphicsPort::Record(PortOp op, std::vector<VokReal> args, const PortPath* path)
{
    // The copies of state and path are made just while recording. Calls that pass no path are
    // noted with an empty one.
    if (IsRecording())
        Note(PortCall{op, std::move(args), fState, path ? *path : PortPath{}});
}

void CGraphicsPort::ResetGraphics(const VokMatrix& deviceMatrix)
{
    // The saved states go too, or a RestoreState in the next drawing could bring back one from the
    // last.
    fSaved.clear();
    fState = PortState{};
    fState.matrix = deviceMatrix;
    fPath.Clear();
}

void CGraphicsPort::SaveState()
{
    // The path is held outside the state, so saving and restoring leave it as it is.
    fSaved.push_back(fState);
    DeviceSaveState();
    Record(PortOp::kSaveState);
}

void CGraphicsPort::RestoreState()
{
    // Without a matching save, neither the state nor the device is touched, but the call is still
    // recorded.
    if (!fSaved.empty()) {
        fState = std::move(fSaved.back());
        fSaved.pop_back();
        DeviceRestoreState();
    }
    Record(PortOp::kRestoreState);
}

void CGraphicsPort::ConcatMatrix(const VokMatrix& m)
{
    // The new matrix goes on the left, and the order matters because matrix products do not
    // commute. After ConcatMatrix(A) and ConcatMatrix(B) the matrix is B * A * deviceMatrix.
    fState.matrix = m * fState.matrix;
    Record(PortOp::kConcatMatrix, {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void CGraphicsPort::NewPath()
{
    fPath.Clear();
    Record(PortOp::kNewPath);
}

void CGraphicsPort::MoveTo(VokReal x, VokReal y)
{
    fPath.MoveTo(fState.matrix.Transform(VokPoint{x, y}));
    Record(PortOp::kMoveTo, {x, y});
}

void CGraphicsPort::LineTo(VokReal x, VokReal y)
{
    fPath.LineTo(fState.matrix.Transform(VokPoint{x, y}));
    Record(PortOp::kLineTo, {x, y});
}

void CGraphicsPort::CurveTo(VokReal x1, VokReal y1, VokReal x2, VokReal y2, VokReal x3, VokReal y3)
{
    const VokMatrix& m = fState.matrix;
    fPath.CurveTo(
        m.Transform(VokPoint{x1, y1}), m.Transform(VokPoint{x2, y2}), m.Transform(VokPoint{x3, y3}));
    Record(PortOp::kCurveTo, {x1, y1, x2, y2, x3, y3});
}

void CGraphicsPort::ClosePath()
{
    fPath.Close();
    Record(PortOp::kClosePath);
}

void CGraphicsPort::AddRectPath(const VokRect& r)
{
    // Adds to the current path without clearing it. Each corner is transformed by itself, since
    // under a rotation or skew two opposite corners would not determine the shape.
    const VokMatrix& m = fState.matrix;
    fPath.MoveTo(m.Transform(VokPoint{r.left, r.top}));
    fPath.LineTo(m.Transform(VokPoint{r.right, r.top}));
    fPath.LineTo(m.Transform(VokPoint{r.right, r.bottom}));
    fPath.LineTo(m.Transform(VokPoint{r.left, r.bottom}));
    fPath.Close();
    Record(PortOp::kAddRectPath, {r.left, r.top, r.right, r.bottom});
}

void CGraphicsPort::SetGray(VokReal gray)
{
    // Gray is stored as three equal parts, so the state has one form for both colour calls: 0.5
    // becomes {0.5, 0.5, 0.5}.
    fState.color = {gray, gray, gray};
    Record(PortOp::kSetGray, {gray});
}

void CGraphicsPort::SetRGBColor(VokReal red, VokReal green, VokReal blue)
{
    fState.color = {red, green, blue};
    Record(PortOp::kSetRGBColor, {red, green, blue});
}

void CGraphicsPort::SetLineWidth(VokReal width)
{
    // A negative width becomes 0 in the state, while the record keeps what was asked for: -2 sets
    // 0 and notes -2.
    fState.lineWidth = width < 0 ? 0 : width;
    Record(PortOp::kSetLineWidth, {width});
}

void CGraphicsPort::SetLineEndStyle(LineEndStyle style)
{
    fState.lineEnd = style;
    Record(PortOp::kSetLineEndStyle, {VokReal(style)});
}

void CGraphicsPort::SetLineDash(const std::vector<VokReal>& dashes, VokReal phase)
{
    fState.dashes = dashes;
    fState.dashPhase = phase;
    // The phase follows the dashes as the last argument: dashes {3, 2} with phase 1 are noted as
    // {3, 2, 1}.
    std::vector<VokReal> args = dashes;
    args.push_back(phase);
    Record(PortOp::kSetLineDash, std::move(args));
}

void CGraphicsPort::SetPaperPaintMode(int32 mode)
{
    fState.paperPaintMode = mode;
    Record(PortOp::kSetPaperPaintMode, {VokReal(mode)});
}

void CGraphicsPort::Paint(PortOp op, FillRule rule)
{
    if (op == PortOp::kStroke)
        DeviceStroke();
    else
        DeviceFill(rule);
    // Recorded while the path is still there, as Stroke clears it after this returns.
    Record(op, {}, &fPath);
}

void CGraphicsPort::Fill()
{
    Paint(PortOp::kFill, FillRule::kNonZero);
}

void CGraphicsPort::FillEvenOdd()
{
    Paint(PortOp::kFillEvenOdd, FillRule::kEvenOdd);
}

void CGraphicsPort::Stroke()
{
    // The rule only fills the parameter here; Paint does not use it for a stroke.
    Paint(PortOp::kStroke, FillRule::kNonZero);
    fPath.Clear();
}

void CGraphicsPort::NarrowClip(
    PortOp op, const PortPath& devicePath, FillRule rule, std::vector<VokReal> args)
{
    const VokRect box = devicePath.Bounds();
    // Keeps a box around the clip, not its exact shape. A box of 0, 0, 10, 10 narrowed by 5, 5,
    // 20, 20 becomes 5, 5, 10, 10. When Intersection finds nothing, an empty box at the new one's
    // top left is stored, because an unset clipBounds means that no clip was made yet.
    if (!fState.clipBounds)
        fState.clipBounds = box;
    else
        fState.clipBounds
            = Intersection(*fState.clipBounds, box).value_or(VokRect{box.left, box.top, box.left, box.top});
    DeviceClip(devicePath, rule);
    Record(op, std::move(args), &devicePath);
}

void CGraphicsPort::Clip()
{
    // Clipping uses up the path: it is moved out first, and the next path starts empty.
    const PortPath path = std::exchange(fPath, PortPath{});
    NarrowClip(PortOp::kClip, path, FillRule::kNonZero, {});
}

void CGraphicsPort::ClipEvenOdd()
{
    const PortPath path = std::exchange(fPath, PortPath{});
    NarrowClip(PortOp::kClipEvenOdd, path, FillRule::kEvenOdd, {});
}

void CGraphicsPort::ClipToRect(const VokRect& r)
{
    const VokMatrix& m = fState.matrix;
    // Builds a path of its own, so the current path survives a rectangle clip, unlike Clip and
    // ClipEvenOdd.
    PortPath rect;
    rect.MoveTo(m.Transform(VokPoint{r.left, r.top}));
    rect.LineTo(m.Transform(VokPoint{r.right, r.top}));
    rect.LineTo(m.Transform(VokPoint{r.right, r.bottom}));
    rect.LineTo(m.Transform(VokPoint{r.left, r.bottom}));
    rect.Close();
    NarrowClip(PortOp::kClipToRect, rect, FillRule::kNonZero, {r.left, r.top, r.right, r.bottom});
}
