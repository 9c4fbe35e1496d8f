#include "host/drawing/DocumentDrawing.h"

#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/om/IObjectModel.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"

DocumentDrawManager::DocumentDrawManager()
    : fManager(static_cast<IDrawManager*>(CreateObject(kDrawManagerBoss, IDrawManager::kIID)))
{
    InterfacePtr<IServiceLookup> lookup(GetExecutionContextSession(), IServiceLookup::kIID);
    if (!fManager || !lookup)
        return;
    for (int32 i = 0; i < lookup->CountProviders(kPageShapeDrawService); ++i) {
        InterfacePtr<ITarvServiceProvider> provider(lookup->QueryProviderAt(kPageShapeDrawService, i));
        InterfacePtr<IDrwEvtHandler> handler(provider.get(), IDrwEvtHandler::kIID);
        if (!handler)
            continue;
        fManager->AttachHandler(handler.get());
        fHandlers.push_back(std::move(handler));
    }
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
    gd.port->ConcatMatrix(InnerToPasteboardMatrix(shape.get()));
    shape->ProcessDrawShape(&gd, flags);
    gd.port->RestoreState();
    return true;
}
