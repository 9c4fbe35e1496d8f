#pragma once
// Drawing a document's spreads through a port: the draw manager with the handlers that the draw
// services provide, and the entry that draws one spread.

#include "host/db/UIDRef.h"
#include "host/drawing/DrawEvents.h"
#include "host/om/InterfacePtr.h"

#include <vector>

/// A draw manager with the IDrwEvtHandler of every kPageShapeDrawService provider attached; it
/// detaches them when it goes.
class DocumentDrawManager {
public:
    DocumentDrawManager();
    ~DocumentDrawManager();
    DocumentDrawManager(const DocumentDrawManager&) = delete;
    DocumentDrawManager& operator=(const DocumentDrawManager&) = delete;

    /// nullptr when the draw manager cannot be made.
    IDrawManager* Get() const { return fManager.get(); }

private:
    InterfacePtr<IDrawManager> fManager;
    std::vector<InterfacePtr<IDrwEvtHandler>> fHandlers;
};

/// Draws the spread's shape through gd, whose port's matrix maps pasteboard coordinates to the
/// device; the port's state is as it was afterwards. False when the spread has no shape.
bool DrawSpreadShape(GraphicsData& gd, const UIDRef& spread, int32 flags);
