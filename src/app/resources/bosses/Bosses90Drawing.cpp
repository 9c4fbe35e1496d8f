/*
 * Gives the classes of the document model their drawing side and registers the service that takes
 * part in drawing pages. Spreads, pages, spread layers, frames and guides share the IShape
 * interface but have an implementation each, so the class of an object decides how it draws.
 * Frames and the scratch paths boss likewise answer IItemPaths in two different ways. The preview
 * preferences added to the session workspace use the same implementation that 87-setup puts on the
 * document workspace, so a change to it affects both.
 */
#include "app/items/ItemClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/views/ItemShapeIDs.h"
#include "app/views/ViewPrefsIDs.h"
#include "host/drawing/DrawEvents.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/drawing/IItemPaths.h"
#include "host/drawing/IShape.h"
#include "host/drawing/IViewDrawUtils.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/IPaperColorData.h"
#include "host/services/IServiceLookup.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "host/views/IViewScreenMode.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/ShapeDrawIDs.h"

// How spreads, pages, layers and items draw, and the draw-order walk over them.
QUIRE_BOSS_TABLE("90-drawing",
    {
        {kSpreadObjectBoss, kInvalidClass,
            {
                {IShape::kIID, kSpreadShapeImpl},
                {IID_IBASELINEGRIDEXCLUSIONS, kGridExclusionListImpl},
                {IID_ICOLUMNGUIDEEXCLUSIONS, kColumnGuideExclusionListImpl},
                {IID_IFRAMEGRIDEXCLUSIONS, kFrameGridExclusionListImpl},
            }},
        {kPageObjectBoss, kInvalidClass,
            {
                {IShape::kIID, kPageShapeImpl},
                {IPaperColorData::kIID, kPaperColorDataImpl},
            }},
        {kSpreadLayerBoss, kInvalidClass, {{IShape::kIID, kSpreadLayerShapeImpl}}},
        {kFrameItemBoss, kInvalidClass,
            {
                {IShape::kIID, kFrameShapeImpl},
                {IItemPaths::kIID, kGeometryPathsImpl},
            }},
        {kGuideItemBoss, kInvalidClass, {{IShape::kIID, kGuideShapeImpl}}},
        {kScratchPathsBoss, kInvalidClass, {{IItemPaths::kIID, kScratchPathsImpl}}},
        {kDrawOrderIteratorBoss, kInvalidClass, {{IDrawOrderIterator::kIID, kDrawOrderIteratorImpl}}},
        {kSessionBoss, kInvalidClass, {{IDrawOrderEvents::kIID, kDrawOrderEventsImpl}}},
        {kDocBoss, kInvalidClass, {{IDocumentDrawState::kIID, kDocumentDrawStateImpl}}},
        {kSessionWorkspaceBoss, kInvalidClass, {{IPreviewModePrefs::kIID, kPreviewModePrefsImpl}}},
        {kLayoutViewBoss, kInvalidClass, {{IViewScreenMode::kIID, kViewScreenModeImpl}}},
        {kUtilsBoss, kInvalidClass, {{IViewDrawUtils::kIID, kViewDrawUtilsImpl}}},
        {kPageShapeDrawServiceBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kPageShapeDrawServiceImpl},
                {IDrwEvtHandler::kIID, kPageShapeDrawHandlerImpl},
            }},
    });

// The table entry alone only describes the boss; this call names it as a service provider. The
// variable exists so that the call runs when static objects are initialised, and nothing reads it,
// hence maybe_unused. A further drawing service needs both its boss in the table and its ID in
// this list.
[[maybe_unused]] static const bool kDrawServiceProviders
    = ServiceProviderClasses::Declare({kPageShapeDrawServiceBoss});
