#pragma once
// Turning the page items of a spread into a few commands, layer by layer: one delete or copy
// command for each run of items that belong on the same layer of a target spread.
//
// Walk a spread with ISpread::VisitSpreadItems (a collector as the visitor, its tracker as the
// mask), call Flush, then process the collector's commands in order. The collector owns its
// commands and releases them, processed or not, when it goes.

#include "host/cmd/ICommand.h"
#include "host/db/UIDRef.h"
#include "host/items/ItemManipulator.h"
#include "host/om/InterfacePtr.h"

#include <boost/container/small_vector.hpp>

#include <memory>
#include <vector>

class ISpread;

/// Finds, for each spread layer walked, the spread layer of the target spread that takes its
/// items: the one of the document layer of the same name (made in the target's document when
/// it has none and the source layer holds items) and of the same kind, content or guides.
/// Keeps the pages layer and empty layers out of the walk.
class LayerTracker : public LayerMask {
public:
    explicit LayerTracker(const UIDRef& targetSpread)
        : fTargetSpread(targetSpread)
    {
    }

    bool16 IsMasked(const IHierarchy* spreadLayer) const override;

    const UIDRef& GetTargetSpread() const { return fTargetSpread; }
    /// The target's spread layer for the layer being walked; kInvalidUID in the target's
    /// database when the target spread has none.
    const UIDRef& GetCurrentTargetLayer() const { return fCurrentTargetLayer; }

private:
    UIDRef fTargetSpread;
    mutable UIDRef fCurrentTargetLayer;
};

/// The tracker of a page's duplication.
using DuplicatePageLayerTracker = LayerTracker;

/// The commands of one walk, in the order of the layers walked.
using LayerCommands = boost::container::small_vector<InterfacePtr<ICommand>, 4>;

/// Collects the items of a walk into groups, one for each target layer met in a row, and
/// closes a group into a command when the target layer changes. Always goes on.
class LayerItemCollector : public ItemManipulator {
public:
    explicit LayerItemCollector(const LayerTracker* tracker)
        : fTracker(tracker)
    {
    }

    bool16 Manipulate(IHierarchy* item) override;
    /// Closes the open group, if it holds items, into its command.
    void Flush();

    const LayerCommands& GetCommands() const { return fCommands; }

protected:
    /// Whether the item belongs in the walk at all.
    virtual bool Accepts(IHierarchy* item) const = 0;
    /// The command for a group of items bound for targetLayer; nullptr when it cannot be made.
    virtual InterfacePtr<ICommand> MakeCommand(const UIDList& group, const UIDRef& targetLayer) = 0;

private:
    void CloseGroup();

    LayerCommands fCommands;
    const LayerTracker* fTracker;
    UIDRef fGroupLayer;
    std::unique_ptr<UIDList> fGroup;
};

/// One delete command (kDeleteItemsCmdBoss) for each run of items of the same target layer.
class DeleteManipulator final : public LayerItemCollector {
public:
    using LayerItemCollector::LayerItemCollector;

protected:
    bool Accepts(IHierarchy*) const override { return true; }
    InterfacePtr<ICommand> MakeCommand(const UIDList& group, const UIDRef& targetLayer) override;
};

/// One copy command (kCopyItemsCmdBoss) onto the target layer for each run of items; with
/// pageAreaOnly, only the items that meet the pages grown by the bleed (or the slug, when
/// it is larger) are copied.
class DuplicateManipulator final : public LayerItemCollector {
public:
    DuplicateManipulator(const LayerTracker* tracker, bool16 pageAreaOnly)
        : LayerItemCollector(tracker)
        , fPageAreaOnly(pageAreaOnly)
    {
    }

    /// The source items of each command, in the order of GetCommands(); after processing,
    /// command i's item list holds their copies in the same order.
    const std::vector<UIDList>& GetSourceLists() const { return fSourceLists; }

protected:
    bool Accepts(IHierarchy* item) const override;
    InterfacePtr<ICommand> MakeCommand(const UIDList& group, const UIDRef& targetLayer) override;

private:
    std::vector<UIDList> fSourceLists;
    bool16 fPageAreaOnly;
};

/// Copy commands as DuplicateManipulator's, of the items that lie on one page only.
class DuplicatePageManipulator final : public LayerItemCollector {
public:
    DuplicatePageManipulator(const LayerTracker* tracker, const UIDRef& sourcePage)
        : LayerItemCollector(tracker)
        , fSourcePage(sourcePage)
    {
    }

protected:
    bool Accepts(IHierarchy* item) const override;
    InterfacePtr<ICommand> MakeCommand(const UIDList& group, const UIDRef& targetLayer) override;

private:
    UIDRef fSourcePage;
};

/// Keeps the spread layer that holds the pages out of a walk; a layer that is no spread
/// layer is walked.
class DuplicatePagesLayerMask final : public LayerMask {
public:
    bool16 IsMasked(const IHierarchy* spreadLayer) const override;
};
using DuplicatePagePagesLayerMask = DuplicatePagesLayerMask;

/// Walks source with the collector, its tracker as the mask, and flushes the collector.
void CollectLayerCommands(const ISpread& source, LayerTracker& tracker, LayerItemCollector& collector);
