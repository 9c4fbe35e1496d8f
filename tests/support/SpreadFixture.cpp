#include "tests/support/SpreadFixture.h"

#include "app/document/NewDocument.h"

#include "app/items/ItemClassIDs.h"
#include "app/resources/AppClassIDs.h"
#include "host/db/Transaction.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGeometry.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/ITransform.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelIDs.h"

#include <stdexcept>

namespace {
template <class T> InterfacePtr<T> Must(IDataBase* db, UID uid)
{
    InterfacePtr<T> p(db, uid);
    if (!p)
        throw std::logic_error("the fixture's object lacks an interface");
    return p;
}

// Bounds from (0, 0) and a move to the rectangle's corner.
void Place(IDataBase* db, UID item, const VokRect& r)
{
    Must<IGeometry>(db, item)->SetPathBoundingBox(VokRect{0, 0, r.Width(), r.Height()});
    Must<ITransform>(db, item)->SetInnerToParentMatrix(VokMatrix::Translation(r.left, r.top));
}
} // namespace

SpreadFixture::SpreadFixture()
    : fDataBase(MakeDocumentDataBase("spread fixture"))
{
    fDocument = fDataBase->GetRootUID();
    fPagesLayer = fDataBase->NewObject(kDocumentLayerBoss);
    Must<IDocumentLayer>(fDataBase.get(), fPagesLayer)->SetName("Pages");
    AddDocumentLayer("Layer 1");
}

SpreadFixture::~SpreadFixture()
{
    UndoHistory::ForgetDataBase(fDataBase.get());
}

UID SpreadFixture::AddDocumentLayer(const char* name)
{
    const UID layer = fDataBase->NewObject(kDocumentLayerBoss);
    Must<IDocumentLayer>(fDataBase.get(), layer)->SetName(name);
    fLayers.push_back(layer);
    return layer;
}

UID SpreadFixture::AddChild(UID parent, ClassID cls)
{
    const UID child = fDataBase->NewObject(cls);
    InterfacePtr<IHierarchy> node = Must<IHierarchy>(fDataBase.get(), child);
    Must<IHierarchy>(fDataBase.get(), parent)->AddChild(node.get());
    return child;
}

UID SpreadFixture::AddSpread(const std::vector<VokRect>& pages)
{
    const UID spread = fDataBase->NewObject(kSpreadObjectBoss);
    auto link = [&](UID documentLayer, bool guide) {
        const UID layer = AddChild(spread, kSpreadLayerBoss);
        Must<ISpreadLayerLink>(fDataBase.get(), layer)->SetLink(documentLayer, guide ? kTrue : kFalse);
    };
    link(fPagesLayer, false);
    for (UID layer : fLayers)
        link(layer, false);
    for (UID layer : fLayers)
        link(layer, true);
    Must<ISpreadList>(fDataBase.get(), fDocument)->InsertSpreadUID(spread, -1);
    for (const VokRect& page : pages)
        AddPage(spread, page);
    return spread;
}

UID SpreadFixture::AddPage(UID spread, const VokRect& inSpread)
{
    const UID page = AddChild(SpreadLayer(spread, fPagesLayer, false), kPageBoss);
    Place(fDataBase.get(), page, inSpread);
    return page;
}

UID SpreadFixture::SpreadLayer(UID spread, UID documentLayer, bool guide) const
{
    InterfacePtr<IVokUnknown> layer(fDataBase.get(), documentLayer, IDocumentLayer::kIID);
    InterfacePtr<ISpreadLayerLink> link(Spread(spread)->QuerySpreadLayerFor(layer.get(), nullptr, guide));
    return link ? GetUID(link.get()) : kInvalidUID;
}

UID SpreadFixture::AddFrame(UID spreadLayer, const VokRect& inSpread)
{
    const UID frame = AddChild(spreadLayer, kFrameItemBoss);
    Place(fDataBase.get(), frame, inSpread);
    return frame;
}

UID SpreadFixture::AddGuide(UID spreadLayer, bool horizontal, VokReal position, VokReal from, VokReal to)
{
    const UID guide = AddChild(spreadLayer, kGuideItemBoss);
    Must<IGuideItemData>(fDataBase.get(), guide)->SetHorizontal(horizontal ? kTrue : kFalse);
    const VokRect line
        = horizontal ? VokRect{from, position, to, position} : VokRect{position, from, position, to};
    Must<IGeometry>(fDataBase.get(), guide)->SetPathBoundingBox(line);
    return guide;
}

InterfacePtr<ISpread> SpreadFixture::Spread(UID spread) const
{
    return Must<ISpread>(fDataBase.get(), spread);
}
