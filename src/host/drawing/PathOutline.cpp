#include "host/drawing/PathOutline.h"

#include "host/drawing/DrawingIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

void GPortOutlineInfo::BeginPath()
{
    if (fPort)
        fPort->NewPath();
    fOpen = fPort != nullptr;
}

void WritePathsToPort(const ItemPathList& paths, IGraphicsPort* port)
{
    for (const ItemPath& path : paths) {
        const auto n = int32(path.points.size());
        if (n == 0)
            continue;
        port->MoveTo(path.points[0].anchor.x, path.points[0].anchor.y);
        const int32 segments = n == 1 ? 0 : (path.closed ? n : n - 1);
        for (int32 k = 1; k <= segments; ++k) {
            const PathPoint& from = path.points[std::size_t(k - 1)];
            const PathPoint& to = path.points[std::size_t(k % n)];
            const bool fromLine = from.type == PathPointType::kLine;
            const bool toLine = to.type == PathPointType::kLine;
            if (fromLine && toLine) {
                port->LineTo(to.anchor.x, to.anchor.y);
                continue;
            }
            const VokPoint c1 = fromLine ? from.anchor : from.right;
            const VokPoint c2 = toLine ? to.anchor : to.left;
            port->CurveTo(c1.x, c1.y, c2.x, c2.y, to.anchor.x, to.anchor.y);
        }
        if (path.closed)
            port->ClosePath();
    }
}

namespace {

class PathOutlineWriter final : public CVokUnknown<IPathOutlineWriter> {
public:
    explicit PathOutlineWriter(Boss* boss)
        : CVokUnknown<IPathOutlineWriter>(boss)
    {
    }

    void WritePaths(const ItemPathList& paths, GPortOutlineInfo* info) const override
    {
        if (info && info->IsOpen())
            WritePathsToPort(paths, info->GetPort());
    }
};

} // namespace

HOST_IMPLEMENTATION(PathOutlineWriter, kPathOutlineWriterImpl);
