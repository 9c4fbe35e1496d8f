/*
 * Sets up a draw manager with the handlers of the draw services and draws single spreads through a
 * port. A DocumentDrawManager has to outlive each drawing whose GraphicsData points to its
 * manager, since that context holds no references.
 */
#include "host/drawing/DocumentDrawing.h"

#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/om/IObjectModel.h"
#include "host/services/IServiceLookup.h"

DocumentDrawManager::DocumentDrawManager()
    : fManager(static_cast<IDrawManager*>(CreateObject(kDrawManagerBoss, IDrawManager::kIID)))
{
    // Without a manager fHandlers stays empty, so the destructor's loop never reaches the null
    // fManager.
    if (!fManager)
        return;
    fHandlers = QueryServiceProviders<IDrwEvtHandler>(kPageShapeDrawService);
    for (const InterfacePtr<IDrwEvtHandler>& handler : fHandlers)
        fManager->AttachHandler(handler.get());
}

DocumentDrawManager::~DocumentDrawManager()
{
    for (const InterfacePtr<IDrwEvtHandler>& handler : fHandlers)
        fManager->DetachHandler(handler.get());
}

bool DrawSpreadShape(GraphicsData& gd, const UIDRef& spread, int32 flags)
{
    InterfacePtr<IShape> shape(spread);
    if (!shape || !gd.port)
        return false;
    gd.port->SaveState();
    // Concatenated inside the save and restore pair, so one spread's matrix does not carry over to
    // the next.
    gd.port->ConcatMatrix(InnerToPasteboardMatrix(shape.get()));
    shape->ProcessDrawShape(&gd, flags);
    gd.port->RestoreState();
    return true;
}
