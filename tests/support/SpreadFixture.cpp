/*
 * Builds the contents of a test document straight on its database: layers, spreads, masters,
 * pages, frames and guides. Most objects are made by class, hung under a parent in the hierarchy
 * and then given their geometry, while document layers and the layers of a spread come from
 * commands. A spread needs its layers before it can take pages, because a page hangs under one of
 * them. A missing interface or a failed command throws, so a broken set-up stops the test at once.
 */
#include "tests/support/SpreadFixture.h"

#include "app/document/NewDocument.h"

#include "app/items/ItemClassIDs.h"
#include "app/layers/LayerClassIDs.h"
#include "app/masters/MasterIDs.h"
#include "app/resources/AppClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IStringValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/layers/ILayerList.h"
#include "host/layers/LayerIDs.h"
#include "host/masters/IDocMasterSpreads.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageModelIDs.h"

#include <stdexcept>

namespace {
// Throws where the query gives null, so callers can chain a call on the result without a check.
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
    // A rectangle from (100, -50) to (200, 50) becomes a box from (0, 0) to (100, 100) and a
    // translation by (100, -50).
    Must<IGeometry>(db, item)->SetPathBoundingBox(VokRect{0, 0, r.Width(), r.Height()});
    Must<ITransform>(db, item)->SetInnerToParentMatrix(VokMatrix::Translation(r.left, r.top));
}

// Runs a command as part of building the document: no undo step of its own.
template <class Fill> void Build(IDataBase* db, ClassID cls, Fill&& fill)
{
    // Stays alive until the function returns, so the command runs inside the sequence.
    CmdUtils::AutoUndoSequencePtr building(db);
    if (RunCommand(cls, fill) != kNoError)
        throw std::logic_error("a command that builds the fixture failed");
}
} // namespace

SpreadFixture::SpreadFixture()
    : fDataBase(MakeDocumentDataBase("spread fixture"))
{
    if (!fDataBase)
        throw std::logic_error("the fixture's document cannot be made");
    fDocument = fDataBase->GetRootUID();
}

SpreadFixture::SpreadFixture(std::unique_ptr<IDataBase> document)
    : fDataBase(std::move(document))
{
    if (!fDataBase)
        throw std::logic_error("the fixture was given no document");
    fDocument = fDataBase->GetRootUID();
}

SpreadFixture::~SpreadFixture()
{
    // Runs before the members go, so the history drops this database while it still exists.
    UndoHistory::ForgetDataBase(fDataBase.get());
}

UID SpreadFixture::PagesLayer() const
{
    return Must<ILayerList>(fDataBase.get(), fDocument)->GetPagesLayerUID();
}

std::vector<UID> SpreadFixture::DocumentLayers() const
{
    InterfacePtr<ILayerList> list = Must<ILayerList>(fDataBase.get(), fDocument);
    std::vector<UID> layers;
    // Starts at 1, so the list's first layer is left out; a list with one layer gives an empty
    // vector.
    for (int32 i = 1; i < list->CountLayers(); ++i)
        layers.push_back(list->GetLayerUID(i));
    return layers;
}

UID SpreadFixture::AddDocumentLayer(const char* name)
{
    Build(fDataBase.get(), kNewDocumentLayerCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<ITargetRefData>(&cmd)->Set({fDataBase.get(), fDocument});
        CmdUtils::DataOf<IStringValueData>(&cmd)->Set(VokString(name));
    });
    // Counts on the command having put the new layer last in the list.
    return DocumentLayers().back();
}

// Links the new object under the parent but gives it no geometry; callers set that afterwards.
UID SpreadFixture::AddChild(UID parent, ClassID cls)
{
    const UID child = fDataBase->NewObject(cls);
    InterfacePtr<IHierarchy> node = Must<IHierarchy>(fDataBase.get(), child);
    Must<IHierarchy>(fDataBase.get(), parent)->AddChild(node.get());
    return child;
}

UID SpreadFixture::NewSpread(ClassID cls)
{
    const UID spread = fDataBase->NewObject(cls);
    // Gives the bare spread object its layers; without them AddPage would find no layer to hang a
    // page under.
    Build(fDataBase.get(), kAddSpreadLayersCmdBoss,
        [&](ICommand& cmd) { cmd.SetItemList(UIDList(fDataBase.get(), {spread})); });
    return spread;
}

UID SpreadFixture::AddSpread(const std::vector<VokRect>& pages)
{
    const UID spread = NewSpread(kSpreadObjectBoss);
    // The spread joins the document's list while it is still empty. Its pages follow in the order
    // of the vector, which PageSideNotation::Build counts on when it matches names to page
    // indexes.
    Must<ISpreadList>(fDataBase.get(), fDocument)->InsertSpreadUID(spread, -1);
    for (const VokRect& page : pages)
        AddPage(spread, page);
    return spread;
}

UID SpreadFixture::AddMasterSpread(const std::vector<VokRect>& pages)
{
    const UID master = NewSpread(kMasterSpreadBoss);
    Must<IDocMasterSpreads>(fDataBase.get(), fDocument)->InsertMasterSpread(master, -1);
    for (const VokRect& page : pages)
        AddPage(master, page);
    return master;
}

UID SpreadFixture::AddPage(UID spread, const VokRect& inSpread)
{
    // The parent is the spread's own layer for the pages layer, not the spread itself.
    const UID page = AddChild(SpreadLayer(spread, PagesLayer(), false), kPageObjectBoss);
    Place(fDataBase.get(), page, inSpread);
    return page;
}

// Answers kInvalidUID when the spread has no layer for that document layer; guide picks which kind
// of spread layer is asked for.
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
    InterfacePtr<IGuideItemData> data = Must<IGuideItemData>(fDataBase.get(), guide);
    data->SetHorizontal(horizontal ? kTrue : kFalse);
    // The root is read through the hierarchy, so the guide must already hang under its spread
    // layer.
    data->SetOwnerSpread(Must<IHierarchy>(fDataBase.get(), guide)->GetRootUID());
    // The box is flat: position 50 from 0 to 200 gives (0, 50, 200, 50) when horizontal and (50,
    // 0, 50, 200) when vertical. It holds the coordinates themselves, with no translation as Place
    // would set for a frame.
    const VokRect line
        = horizontal ? VokRect{from, position, to, position} : VokRect{position, from, position, to};
    Must<IGeometry>(fDataBase.get(), guide)->SetPathBoundingBox(line);
    return guide;
}

InterfacePtr<ISpread> SpreadFixture::Spread(UID spread) const
{
    return Must<ISpread>(fDataBase.get(), spread);
}
