#include "app/items/ItemClassIDs.h"
#include "app/resources/BossTables.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemContext.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/IVisitorHelper.h"
#include "host/items/ItemIDs.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"

QUIRE_BOSS_TABLE("10-spread",
    {
        {kSpreadObjectBoss, kInvalidClass,
            {
                {ISpread::kIID, kSpreadImpl},
                {IHierarchy::kIID, kCSpreadNodeImpl},
                {ISubject::kIID, kSpreadSubjectImpl},
                {IGeometry::kIID, kSpreadGeometryImpl},
                {ITransform::kIID, kSpreadTransformImpl},
                {IItemContext::kIID, kSpreadItemContextImpl},
                {IVisitorHelper::kIID, kSpreadVisitorHelperImpl},
            }},
        {kPageObjectBoss, kInvalidClass,
            {
                {IHierarchy::kIID, kHierarchyNodeImpl},
                {IGeometry::kIID, kPageGeometryImpl},
                {ITransform::kIID, kPageTransformImpl},
                {IID_IPAGECOLORLABEL, kPageColorUIDRefDataImpl},
                {IVisitorHelper::kIID, kPageVisitorHelperImpl},
            }},
        {kDocumentLayerBoss, kInvalidClass,
            {
                {IDocumentLayer::kIID, kDocumentLayerImpl},
            }},
        {kSpreadLayerBoss, kInvalidClass,
            {
                {IHierarchy::kIID, kHierarchyNodeImpl},
                {ISpreadLayerLink::kIID, kSpreadLayerLinkImpl},
            }},
        {kFrameItemBoss, kInvalidClass,
            {
                {IHierarchy::kIID, kHierarchyNodeImpl},
                {IGeometry::kIID, kGeometryRectangularImpl},
                {ITransform::kIID, kPageItemTransformImpl},
                {IItemLockData::kIID, kItemLockDataImpl},
            }},
        {kGuideItemBoss, kInvalidClass,
            {
                {IHierarchy::kIID, kHierarchyNodeImpl},
                {IGeometry::kIID, kGeometryRectangularImpl},
                {ITransform::kIID, kPageItemTransformImpl},
                {IGuideItemData::kIID, kGuideItemDataImpl},
                {IItemLockData::kIID, kItemLockDataImpl},
            }},
        // The document's subject and its current spread.
        {kDocBoss, kInvalidClass,
            {
                {ISubject::kIID, kPersistSubjectImpl},
                {IID_ICURRENTSPREAD, kCurrentSpreadUIDRefDataImpl},
            }},
        {kUtilsBoss, kInvalidClass,
            {
                {IItemBoundsUtils::kIID, kItemBoundsUtilsImpl},
                {IModelChangeUtils::kIID, kModelChangeUtilsImpl},
            }},
    });
