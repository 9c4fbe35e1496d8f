#pragma once
// Writing item outlines into a port's path, for painting or clipping by whoever wrote them.

#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/ItemPath.h"

/// The port an outline is written to. Between BeginPath and EndPath every outline written joins
/// the port's path, in the port's user coordinates; after EndPath the path stays on the port.
class GPortOutlineInfo {
public:
    explicit GPortOutlineInfo(IGraphicsPort* port)
        : fPort(port)
    {
    }

    /// Starts a fresh path on the port.
    void BeginPath();
    void EndPath() { fOpen = false; }
    bool IsOpen() const { return fOpen; }
    IGraphicsPort* GetPort() const { return fPort; }

private:
    IGraphicsPort* fPort;
    bool fOpen = false;
};

class IPathOutlineWriter : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7a01};

    /// Adds each path as a subpath: straight between two line points, else the curve through the
    /// direction points; closed paths are closed. Nothing outside BeginPath and EndPath.
    virtual void WritePaths(const ItemPathList& paths, GPortOutlineInfo* info) const = 0;
};

/// The writer's segments, for those who write straight to a port.
void WritePathsToPort(const ItemPathList& paths, IGraphicsPort* port);
