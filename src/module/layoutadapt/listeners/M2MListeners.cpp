// The four model listeners of the page module: which objects and messages each hears, and what
// it keeps about them until the transaction ends.

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/m2m/CM2MMessageListener.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/layoutadapt/listeners/AdjustColumnsData.h"
#include "module/layoutadapt/listeners/ListenerSupport.h"
#include "module/layoutadapt/listeners/SpreadListenerData.h"
#include "module/plugin/ImplementationRegistration.h"

#include <iterator>

namespace {

using Message = M2MMessageID;
using PrivateData = IM2MMessageListener::PrivateData;
using Helper = IM2MMessageListener::MessageHelper;

const Message kGeometry = MessageOfInterface(IGeometry::kIID);
const Message kTransform = MessageOfInterface(ITransform::kIID);

template <std::size_t N> void Set(const Message** list, uint32* count, const Message (&ids)[N])
{
    *list = ids;
    *count = uint32(N);
}

// The parameters of a sub-listener's message lists, in the host's order: about the object
// itself, about an ancestor, about a child or descendant, posted.
#define QUIRE_LISTS                                                                                          \
    [[maybe_unused]] const Message **self, [[maybe_unused]] uint32 *nSelf,                                   \
        [[maybe_unused]] const Message **ancestor, [[maybe_unused]] uint32 *nAncestor,                       \
        [[maybe_unused]] const Message **inside, [[maybe_unused]] uint32 *nInside,                           \
        [[maybe_unused]] const Message **posted, [[maybe_unused]] uint32 *nPosted

// Pages: their size, place, margins, columns and master.
const Message kPageChanges[] = {kGeometry, kTransform, MessageOfInterface(IMargins::kIID),
    MessageOfInterface(IColumns::kIID), MessageOfInterface(IPageMasterInfo::kIID), kAddedToParentMessage,
    kParentChangedMessage, kMasterLinkMessage, kRelayoutPageMessage, kResizedByMasterMessage,
    kMasterPlacementMessage, kM2MSuspendMessage, kM2MResumeMessage};
const Message kPageAncestorChanges[] = {kParentChangedMessage};
void PageMessages(QUIRE_LISTS)
{
    Set(self, nSelf, kPageChanges);
    Set(ancestor, nAncestor, kPageAncestorChanges);
}

// Spreads and master spreads: told by their pages that these changed.
const Message kArrange[] = {kArrangePagesMessage};
const Message kArrangeFromChildren[] = {kArrangePagesMessage, kM2MSuspendMessage, kM2MResumeMessage};
void SpreadMessages(QUIRE_LISTS)
{
    Set(self, nSelf, kArrange);
    Set(inside, nInside, kArrangeFromChildren);
}

// Spread layers: their children changed.
const Message kLayerChildren[] = {kChildrenChangedMessage};
void LayerMessages(QUIRE_LISTS)
{
    Set(self, nSelf, kLayerChildren);
}

const Message kMoved[] = {kTransform, kGeometry};
void GeometryMessages(QUIRE_LISTS)
{
    Set(self, nSelf, kMoved);
}

const Message kSpreadOwn[] = {kPageBoundsChangedMessage, BindingLocationMessage()};
const Message kSpreadInside[] = {kAddedToParentMessage, kRemovingFromParentMessage, kReorderedMessage,
    kParentChangedMessage, kChildMovedMessage, kM2MSuspendMessage, kM2MResumeMessage, kReorderingMessage,
    kReorderedChildrenMessage};
void HierarchyMessages(QUIRE_LISTS)
{
    Set(self, nSelf, kSpreadOwn);
    Set(inside, nInside, kSpreadInside);
}

const Message kRestack[] = {kTransform, kGeometry, kRestackSpreadsMessage};
void ComposerMessages(QUIRE_LISTS)
{
    Set(self, nSelf, kRestack);
    Set(posted, nPosted, kRestack);
}

#undef QUIRE_LISTS

bool IsMasterSpreadClass(const IClassInfo& c)
{
    return c.HasInterface(IMasterSpreadNaming::kIID) && c.HasInterface(ISpread::kIID);
}

UIDRef ObjectOf(const Helper& h)
{
    InterfacePtr<IVokUnknown> object(h.QueryObject());
    return GetUIDRef(object.get());
}

// A page of a spread keeps what it looked like.
PrivateData* CreatePageData(Helper& h)
{
    InterfacePtr<IVokUnknown> page(h.QueryObject());
    InterfacePtr<IHierarchy> node(page.get(), IHierarchy::kIID);
    InterfacePtr<ISpread> spread(h.GetDataBase(), node ? node->GetOwningSpreadUID() : kInvalidUID);
    return spread ? new ListenerAdjustColumnsData(h, GetUID(spread.get())) : nullptr;
}

PrivateData* CreateArrangeData(Helper& h)
{
    return new ListenerArrangePagesData(ObjectOf(h));
}

// A change among the pages of a spread has the spread arrange them; a master spread's pages
// also refresh the pages based on it.
PrivateData* CreateLayerData(Helper& h)
{
    // The layer that holds the pages is its spread's first child. Told of every layer's
    // children, this asks for no object but the layer and its parent.
    InterfacePtr<IVokUnknown> object(h.QueryObject());
    InterfacePtr<IHierarchy> layer(object.get(), IHierarchy::kIID);
    InterfacePtr<IHierarchy> parent(layer ? layer->QueryParent() : nullptr);
    InterfacePtr<ISpread> spread(parent.get(), ISpread::kIID);
    if (!spread || parent->GetChildCount() < 1 || parent->GetChildUID(0) != GetUID(layer.get()))
        return nullptr;
    h.PostWithID(spread.get(), kM2MChild, kArrangePagesMessage);
    if (InterfacePtr<IMasterSpreadNaming> master(spread.get(), IMasterSpreadNaming::kIID);
        master && layer->GetChildCount() > 0)
        RefreshPagesOfMaster(GetUIDRef(spread.get()));
    return nullptr;
}

// Spreads and master spreads only. Items were heard here once, each move of an item on a
// spread layer posted on to its spread as a change of a descendant; no sub-listener asks for
// a move or a reshape from a spread's descendants, so those posts reached nothing and cost a
// walk to the spread for every item that moved.
PrivateData* CreateGeometryData(Helper& h)
{
    if (h.GetMessage().kind != kM2MPosted)
        return nullptr;
    InterfacePtr<IVokUnknown> object(h.QueryObject());
    return new SpreadGeometryListenerData(GetUIDRef(object.get()));
}

PrivateData* CreateHierarchyData(Helper& h)
{
    if (h.GetMessage().id == BindingLocationMessage()) {
        RefreshSpreadPagesMasterItems(h);
        return nullptr;
    }
    return new SpreadHierarchyListenerModelData(ObjectOf(h));
}

PrivateData* CreateComposerData(Helper& h)
{
    IDataBase* db = h.GetDataBase();
    InterfacePtr<IVokUnknown> object(h.QueryObject());
    if (!InterfacePtr<IDocumentNode>(object.get(), IDocumentNode::kIID)) {
        // A spread that the restack itself moves is in its place: the restack places each
        // spread after the one before it.
        if (RestackingSpreads())
            return nullptr;
        if (InterfacePtr<IDocumentNode> document(db, db->GetRootUID()); document)
            h.PostWithID(document.get(), kM2MPosted, kRestackSpreadsMessage);
        return nullptr;
    }
    return new LayoutViewComposerData(db);
}

PrivateData* ReadPageData(const UIDRef& page, IVokStream* s)
{
    return new ListenerAdjustColumnsData(page, s);
}
PrivateData* ReadArrangeData(const UIDRef& spread, IVokStream* s)
{
    return new ListenerArrangePagesData(spread, s);
}
PrivateData* ReadLayerData(const UIDRef&, IVokStream*)
{
    return new ListenerPageSpreadLayerData();
}
PrivateData* ReadGeometryData(const UIDRef& spread, IVokStream*)
{
    return new SpreadGeometryListenerData(spread);
}
PrivateData* ReadHierarchyData(const UIDRef& spread, IVokStream* s)
{
    auto* data = new SpreadHierarchyListenerModelData(spread);
    data->ReadWrite(s);
    return data;
}
PrivateData* ReadComposerData(const UIDRef& object, IVokStream*)
{
    return new LayoutViewComposerData(object.GetDataBase());
}

struct SubListener {
    IM2MMessageListener::ClassFilter filter;
    IM2MMessageListener::MessageLists messages;
    IM2MMessageListener::CreateData create;
    IM2MMessageListener::SnapshotRead read;
};

/// A listener whose sub-listeners are a table; an index outside it names the first.
template <const SubListener* Table, std::size_t Count> class TableListener : public CM2MMessageListener {
public:
    explicit TableListener(Boss* boss)
        : CM2MMessageListener(boss)
    {
    }
    int32 CountSubListeners() const override { return int32(Count); }
    ClassFilter GetSubListenerFilter(int32 index) const override { return At(index).filter; }
    MessageLists GetSubListenerMessages(int32 index) const override { return At(index).messages; }
    CreateData GetSubListenerCreateData(int32 index) const override { return At(index).create; }
    SnapshotRead GetSubListenerSnapshotRead(int32 index) const override { return At(index).read; }

private:
    static const SubListener& At(int32 index)
    {
        return index >= 0 && std::size_t(index) < Count ? Table[index] : Table[0];
    }
};

constexpr SubListener kPageSizeSubListeners[] = {
    {[](const IClassInfo& c) -> bool16 { return c.GetClass() == kPageObjectBoss; }, &PageMessages,
        &CreatePageData, &ReadPageData},
    {[](const IClassInfo& c) -> bool16 {
         return c.GetClass() == kSpreadObjectBoss || IsMasterSpreadClass(c);
     },
        &SpreadMessages, &CreateArrangeData, &ReadArrangeData},
    {[](const IClassInfo& c) -> bool16 { return c.HasInterface(ISpreadLayerLink::kIID); }, &LayerMessages,
        &CreateLayerData, &ReadLayerData},
};
constexpr SubListener kSpreadGeometrySubListeners[] = {
    {[](const IClassInfo& c) -> bool16 {
         return c.GetClass() == kSpreadObjectBoss || IsMasterSpreadClass(c);
     },
        &GeometryMessages, &CreateGeometryData, &ReadGeometryData},
};
constexpr SubListener kSpreadHierarchySubListeners[] = {
    {[](const IClassInfo& c) -> bool16 { return c.HasInterface(ISpread::kIID); }, &HierarchyMessages,
        &CreateHierarchyData, &ReadHierarchyData},
};
constexpr SubListener kLayoutViewComposerSubListeners[] = {
    {[](const IClassInfo& c) -> bool16 {
         return c.HasInterface(IDocumentNode::kIID) || c.GetClass() == kSpreadObjectBoss;
     },
        &ComposerMessages, &CreateComposerData, &ReadComposerData},
};

} // namespace

/// Pages whose size, margins, columns or master changed; spreads whose pages changed; the pages
/// layers of master spreads.
class PageSizeM2MListener final
    : public TableListener<kPageSizeSubListeners, std::size(kPageSizeSubListeners)> {
    using TableListener::TableListener;
};
/// Spreads whose geometry a post names.
class SpreadGeometryM2MListener final
    : public TableListener<kSpreadGeometrySubListeners, std::size(kSpreadGeometrySubListeners)> {
    using TableListener::TableListener;
};
/// Changes of the hierarchy inside spreads, and of their spines.
class SpreadHierarchyM2MListener final
    : public TableListener<kSpreadHierarchySubListeners, std::size(kSpreadHierarchySubListeners)> {
    using TableListener::TableListener;
};
/// Spreads whose place or bounds changed: the document restacks them.
class LayoutViewComposerM2MListener final
    : public TableListener<kLayoutViewComposerSubListeners, std::size(kLayoutViewComposerSubListeners)> {
    using TableListener::TableListener;
};

REGISTER_IMPLEMENTATION(PageSizeM2MListener, kPageSizeM2MListenerImpl);
REGISTER_IMPLEMENTATION(SpreadGeometryM2MListener, kSpreadGeometryM2MListenerImpl);
REGISTER_IMPLEMENTATION(SpreadHierarchyM2MListener, kSpreadHierarchyM2MListenerImpl);
REGISTER_IMPLEMENTATION(LayoutViewComposerM2MListener, kLayoutViewComposerM2MListenerImpl);
