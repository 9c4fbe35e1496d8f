#pragma once
// The path a port is building, kept in device coordinates: a point is mapped by the matrix in
// force when it is added, so that a path may be built under one matrix and painted under another.

#include "host/base/Geometry.h"

#include <optional>
#include <vector>

struct PortPathElement {
    enum class Kind : int32 { kMoveTo, kLineTo, kCurveTo, kClose };
    Kind kind = Kind::kMoveTo;
    /// kCurveTo uses all three (two direction points, then the end); kMoveTo and kLineTo the first.
    VokPoint points[3] = {};
};

class PortPath {
public:
    bool IsEmpty() const { return fElements.empty(); }
    const std::vector<PortPathElement>& Elements() const { return fElements; }
    /// The bounding box of every point, direction points included; kZeroRect when empty.
    VokRect Bounds() const;
    /// Whether every coordinate is a finite number.
    bool IsFinite() const;
    /// The number of subpaths (each starts with a move).
    int32 CountSubpaths() const;

    void MoveTo(const VokPoint& p);
    /// Without a current point, a line or curve starts a new subpath where it ends.
    void LineTo(const VokPoint& p);
    void CurveTo(const VokPoint& c1, const VokPoint& c2, const VokPoint& end);
    /// Back to the start of the subpath, which becomes the current point; nothing without one.
    void Close();
    void Clear();

private:
    std::vector<PortPathElement> fElements;
    std::optional<VokPoint> fCurrent;
    VokPoint fSubpathStart;
};
