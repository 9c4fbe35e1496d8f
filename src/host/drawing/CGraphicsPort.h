#pragma once
// The base of every port, and so the implementation of IGraphicsPort on every port boss: it keeps
// the graphics state, its saved copies and the path, and hands what reaches the device to the
// derived port. A recording port is also given every call.

#include "host/drawing/IGraphicsPort.h"
#include "host/om/CVokUnknown.h"

/// One operation of IGraphicsPort, by name.
enum class PortOp : int32 {
    kSaveState,
    kRestoreState,
    kConcatMatrix,
    kNewPath,
    kMoveTo,
    kLineTo,
    kCurveTo,
    kClosePath,
    kAddRectPath,
    kSetGray,
    kSetRGBColor,
    kSetLineWidth,
    kSetLineEndStyle,
    kSetLineDash,
    kSetPaperPaintMode,
    kFill,
    kFillEvenOdd,
    kStroke,
    kClip,
    kClipEvenOdd,
    kClipToRect,
};

const char* PortOpName(PortOp op);

/// One call of a port as it ran.
struct PortCall {
    PortOp op;
    /// The arguments in the order of the call: a rectangle as left, top, right, bottom, a matrix
    /// as a, b, c, d, tx, ty.
    std::vector<VokReal> args;
    /// The state once the call took effect.
    PortState state;
    /// Painting and clipping: the path painted or clipped to, in device coordinates.
    PortPath path;
};

class CGraphicsPort : public CVokUnknown<IGraphicsPort> {
public:
    explicit CGraphicsPort(Boss* boss)
        : CVokUnknown<IGraphicsPort>(boss)
    {
    }

    void SaveState() override;
    void RestoreState() override;
    const PortState& GetCurrentState() const override { return fState; }
    const PortPath& GetCurrentPath() const override { return fPath; }
    void ConcatMatrix(const VokMatrix& m) override;

    void NewPath() override;
    void MoveTo(VokReal x, VokReal y) override;
    void LineTo(VokReal x, VokReal y) override;
    void CurveTo(VokReal x1, VokReal y1, VokReal x2, VokReal y2, VokReal x3, VokReal y3) override;
    void ClosePath() override;
    void AddRectPath(const VokRect& r) override;

    void SetGray(VokReal gray) override;
    void SetRGBColor(VokReal red, VokReal green, VokReal blue) override;
    void SetLineWidth(VokReal width) override;
    void SetLineEndStyle(LineEndStyle style) override;
    void SetLineDash(const std::vector<VokReal>& dashes, VokReal phase) override;
    void SetPaperPaintMode(int32 mode) override;

    void Fill() override;
    void FillEvenOdd() override;
    void Stroke() override;
    void Clip() override;
    void ClipEvenOdd() override;
    void ClipToRect(const VokRect& r) override;

protected:
    enum class FillRule : int32 { kNonZero, kEvenOdd };

    /// Resets state, saved states and path, as for a new page.
    void ResetGraphics(const VokMatrix& deviceMatrix);

    // What reaches the device; GetCurrentState and GetCurrentPath give what to draw.
    virtual void DeviceSaveState() { }
    virtual void DeviceRestoreState() { }
    virtual void DeviceFill(FillRule) { }
    virtual void DeviceStroke() { }
    /// path is in device coordinates.
    virtual void DeviceClip(const PortPath&, FillRule) { }
    /// Only a port that answers true is given its calls, so that others pay nothing for them.
    virtual bool IsRecording() const { return false; }
    virtual void Note(PortCall&&) { }

private:
    void Record(PortOp op, std::vector<VokReal> args = {}, const PortPath* path = nullptr);
    void Paint(PortOp op, FillRule rule);
    void NarrowClip(PortOp op, const PortPath& devicePath, FillRule rule, std::vector<VokReal> args);

    PortState fState;
    std::vector<PortState> fSaved;
    PortPath fPath;
};
