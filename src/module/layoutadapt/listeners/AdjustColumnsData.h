#pragma once
// What a page looked like before the first change of a transaction touched it, kept until the
// transaction ends; then the page's columns, margins, guides, items and followers are brought
// into line with its new size.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/items/ItemManipulator.h"
#include "host/m2m/CM2MMessageListener.h"
#include "module/layoutadapt/LayoutRules.h"
#include "module/layoutadapt/listeners/FirstLook.h"

#include <boost/container/small_vector.hpp>

#include <optional>
#include <vector>

class IVokStream;

class ListenerAdjustColumnsData final : public CM2MMessageListener::myPrivateData {
public:
    /// Captures the helper's page as it stands; spread is the spread that owns it, as the caller
    /// found it for the same message.
    ListenerAdjustColumnsData(IM2MMessageListener::MessageHelper& helper, UID spread);
    /// Default fields, then the stream's.
    ListenerAdjustColumnsData(const UIDRef& page, IVokStream* stream);

    ErrorCode Process() override;
    void HandleMessage(IM2MMessageListener::MessageHelper& helper) override;
    /// oldBounds, oldMatrix, marginBox, cropRect, contentRect, parentUID, masterPageUID,
    /// pageMatchesMaster, the column edges and the item UIDs (each an int32 count, then the
    /// values), baseTextSize. A count that is negative or longer than the stream fails it.
    /// Writing sorts the items the first look took onto the page first.
    void ReadWrite(IVokStream* stream) override;

    /// Inner coordinates of the page.
    VokRect oldBounds;
    VokMatrix oldMatrix;
    VokRect cropRect;
    VokRect contentRect;
    VokRect marginBox;
    UID parentUID;
    UID masterPageUID;
    bool16 pageMatchesMaster = kFalse;
    boost::container::small_vector<VokReal, 8> columnEdges;
    /// The items that lay on the page, with contentRect and cropRect sorted from the first
    /// look when the page's rule needs them (SortItems).
    boost::container::small_vector<UID, 8> itemUIDs;
    VokReal baseTextSize = 0;

private:
    struct Heard {
        bool geometry = false;
        bool margins = false;
        bool columns = false;
        bool masterPlacement = false;
        bool relayout = false;
        bool fromMaster = false;
        bool master = false;
    };

    struct PageNow;

    void Capture(const IVokUnknown* page);
    /// Sorts what the first look took of the spread's items onto the page, once: itemUIDs,
    /// contentRect and cropRect.
    void SortItems();
    // The steps of Process, in order.
    ErrorCode RefitColumns(const PageNow& now);
    void RefreshLayoutGrid(const PageNow& now) const;
    ErrorCode RelayItems(
        const PageNow& now, UIDList& matching, std::vector<VokMatrix>& matrices, UIDList& ruleDeps);
    ErrorCode DisownGuides(const PageNow& now) const;
    ErrorCode ResizeFollowers(const PageNow& now, const UIDList& matching) const;
    ErrorCode RefitColumnsOf(const PageNow& now, const UIDList& pages) const;

    UIDRef fPage;
    Heard fHeard;
    /// The spread that owned the page at the first look, for the message that made the data,
    /// which is handed to it next with nothing changed in between.
    UID fFirstSpread = kInvalidUID;
    bool fFirstMessage = false;
    /// For a page that follows a master page's guide-based rule, the places of that master
    /// page's guides before the change: the master page's own rule may move them first. Kept
    /// for this transaction only, not streamed.
    std::optional<GuideRuns> fMasterGuides;
    /// The spread's items as the first look found them, until they are sorted onto the page.
    std::optional<PageItemsLook> fItemsLook;
};

/// Collects the page guides of a page that no longer meet the page, edges included.
class DisownGuideCollector final : public ItemManipulator {
public:
    DisownGuideCollector(const UIDRef& page, UIDList* out);
    bool16 Manipulate(IHierarchy* item) override;

private:
    UIDRef fPage;
    UIDList* fOut;
    /// The page's bounds and matrix into the spread, taken at the first of its guides.
    std::optional<VokRect> fPageBounds;
    VokMatrix fPageMatrix;
};

/// Lets a walk visit the guide layers only.
class VisitOnlyGuideLayers final : public LayerMask {
public:
    bool16 IsMasked(const IHierarchy* spreadLayer) const override;
};
