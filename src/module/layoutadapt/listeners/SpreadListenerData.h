#pragma once
// What the listeners keep about a spread or the document until the transaction ends: the
// arrangement of a spread's pages, its bounds, the announcement of changes inside it, and the
// stacking of the document's spreads.

#include "host/db/UIDRef.h"
#include "host/m2m/CM2MMessageListener.h"
#include "module/layoutadapt/listeners/FirstLook.h"

#include <boost/container/small_vector.hpp>

#include <vector>

/// Lays a spread's pages side by side again after their sizes changed, and centres them on the
/// spread's origin (the spine on it, for facing pages). A page that moves takes along the items
/// that lay on it before the transaction changed the spread, not those it covers afterwards.
class ListenerArrangePagesData final : public CM2MMessageListener::myPrivateData {
public:
    /// Takes the spread's pages and items as they lie now, before the change; they are sorted
    /// onto the pages when a page is to move.
    explicit ListenerArrangePagesData(const UIDRef& spread);
    /// Read back from a stream: nothing was taken, so the items are sorted when processed.
    ListenerArrangePagesData(const UIDRef& spread, IVokStream*)
        : fSpread(spread)
    {
    }
    ErrorCode Process() override;
    void HandleMessage(IM2MMessageListener::MessageHelper& helper) override;

private:
    /// Page i and the items that go with it: those it held before, then those that came since.
    /// SortBefore has run.
    UIDList PageAndItems(int32 i, const UIDList& holdsNow) const;
    /// Sorts what the first look took onto its pages, once.
    void SortBefore();

    /// A page and the items that lay on it.
    struct Held {
        UID page;
        std::vector<UID> items;
    };

    UIDRef fSpread;
    PartitionLook fLook;
    bool fSorted = false;
    /// Each page and the items on it, and every item of the spread that was sorted, in order.
    boost::container::small_vector<Held, 3> fHeldBefore;
    std::vector<UID> fSortedBefore;
};

/// Kept for a spread's pages layer; nothing is left to do at the end.
class ListenerPageSpreadLayerData final : public CM2MMessageListener::myPrivateData {
public:
    ErrorCode Process() override { return kNoError; }
    void HandleMessage(IM2MMessageListener::MessageHelper&) override { }
};

/// Reads the spread's bounds again; the spread answers them freshly computed, so nothing is stored.
class SpreadGeometryListenerData final : public CM2MMessageListener::myPrivateData {
public:
    explicit SpreadGeometryListenerData(const UIDRef& spread)
        : fSpread(spread)
    {
    }
    ErrorCode Process() override;
    void HandleMessage(IM2MMessageListener::MessageHelper&) override { }

private:
    UIDRef fSpread;
};

/// Collects the layers whose items changed inside a spread, announces them, and gives the
/// spread new bounds when items came or went.
class SpreadHierarchyListenerModelData final : public CM2MMessageListener::myPrivateData {
public:
    explicit SpreadHierarchyListenerModelData(const UIDRef& spread)
        : fSpread(spread)
    {
    }
    ErrorCode Process() override;
    void HandleMessage(IM2MMessageListener::MessageHelper& helper) override;
    /// An int32 count and that many layer references, then layersChanged and pagesChanged.
    /// A count that is negative or longer than the stream fails it.
    void ReadWrite(IVokStream* stream) override;

    boost::container::small_vector<UID, 8> changedLayers;
    bool16 layersChanged = kFalse;
    bool16 pagesChanged = kFalse;

private:
    UIDRef fSpread;
};

/// Restacks the document's spreads from the first.
class LayoutViewComposerData final : public CM2MMessageListener::myPrivateData {
public:
    explicit LayoutViewComposerData(IDataBase* db)
        : fDataBase(db)
    {
    }
    ErrorCode Process() override;
    void HandleMessage(IM2MMessageListener::MessageHelper&) override { }

private:
    IDataBase* fDataBase;
};
