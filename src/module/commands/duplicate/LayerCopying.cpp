/*
 * Sorts the items of a spread walk by the layer they are bound for and turns each run into one
 * command. The tracker and the collector work as a pair: as the mask, the tracker is asked about a
 * layer first and notes its target layer, which the collector then reads for each item of that
 * layer. The collector must therefore hold the very tracker that masks the walk. Its subclasses
 * decide which items count and which command a run becomes. The commands are only built here;
 * processing them is the caller's part.
 */
#include "module/commands/duplicate/LayerCopying.h"

#include "host/base/Geometry.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICopyItemsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/InnerToOuter.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/Transform.h"
#include "host/layers/ILayerList.h"
#include "host/layers/ILayerUtils.h"
#include "host/om/Boss.h"
#include "host/prefs/Preferences.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"

namespace {

/// Whether layer is the spread layer that holds the pages of its spread.
bool IsPagesLayer(const IHierarchy* layer)
{
    IDataBase* db = GetDataBase(layer);
    InterfacePtr<ISpread> spread(db, layer ? layer->GetRootUID() : kInvalidUID);
    InterfacePtr<IHierarchy> pages(spread ? spread->QueryPageContainer() : nullptr);
    // The layer is compared by UID with the page container of the spread at its own root, so the
    // answer does not depend on the layer's name or position.
    return pages && GetUID(pages.get()) == GetUID(layer);
}

/// How far beyond its pages a spread's items still count as on them: the bleed, or the
/// slug when that reaches further (the inside amounts, of the item's document).
VokReal PageAreaMargin(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> prefs
        = document ? QueryPreferences<IPageSetupPrefs>(document.get()) : InterfacePtr<IPageSetupPrefs>();
    if (!prefs)
        return 0.0;
    // The left amounts stand for all four sides; the other three are not read.
    const VokReal bleed = prefs->GetBleed().left;
    const VokReal slug = prefs->GetSlug().left;
    // The slug wins only when it exceeds the bleed by more than the tolerance. With a bleed of 9,
    // a slug of 36 gives 36, while a slug of 9 gives 9.
    return slug - kRealTolerance > bleed ? slug : bleed;
}

/// A copy command of the group onto targetLayer, as it stands.
InterfacePtr<ICommand> MakeCopyCommand(const UIDList& group, const UIDRef& targetLayer)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCopyItemsCmdBoss));
    auto* data = CmdUtils::DataOf<ICopyItemsCmdData>(cmd.get());
    if (!data)
        return {};
    data->Set(cmd.get(), &group, &targetLayer, 0);
    return cmd;
}

} // namespace

// Besides answering the walk, this sets fCurrentTargetLayer, which is mutable for that reason. On
// a kTrue answer the field keeps the previous layer's value, which does not matter because no item
// of a masked layer reaches the collector.
bool16 LayerTracker::IsMasked(const IHierarchy* spreadLayer) const
{
    IDataBase* db = GetDataBase(spreadLayer);
    InterfacePtr<ISpreadLayerLink> link(spreadLayer, ISpreadLayerLink::kIID);
    InterfacePtr<IDocumentLayer> documentLayer(db, link ? link->GetDocumentLayerUID() : kInvalidUID);
    IDataBase* target = fTargetSpread.GetDataBase();
    InterfacePtr<ILayerList> layers(target, target ? target->GetRootUID() : kInvalidUID);
    if (!documentLayer || !layers || IsPagesLayer(spreadLayer))
        return kTrue;
    const bool16 guide = link->IsGuideLayer() ? kTrue : kFalse;
    UID wanted = layers->FindLayerByName(documentLayer->GetName());
    // An empty layer needs no counterpart, so none is made for it.
    if (spreadLayer->GetChildCount() == 0)
        return kTrue;
    // This changes the target document during the walk itself, before any collected command is
    // processed.
    if (wanted == kInvalidUID) {
        auto layerUtils = QueryUtils<ILayerUtils>();
        if (layerUtils)
            wanted = layerUtils->CopyLayerToDocument({target, target->GetRootUID()}, documentLayer.get())
                         .GetUID();
    }

    // Cleared first, so that a layer without a counterpart does not send its items to the target
    // of the layer before it.
    fCurrentTargetLayer = UIDRef(target, kInvalidUID);
    InterfacePtr<IHierarchy> spread(fTargetSpread);
    // Searches from the last child down, so the match with the highest index wins. The kind is
    // compared too, since a content layer and a guide layer can belong to the same document layer.
    for (int16 i = spread ? int16(spread->GetChildCount() - 1) : int16(-1); i >= 0; --i) {
        InterfacePtr<ISpreadLayerLink> candidate(target, spread->GetChildUID(i));
        if (candidate && candidate->GetDocumentLayerUID() == wanted
            && (candidate->IsGuideLayer() ? kTrue : kFalse) == guide) {
            fCurrentTargetLayer = UIDRef(target, spread->GetChildUID(i));
            break;
        }
    }
    return kFalse;
}

// Only neighbouring items share a group. Target layers met in the order 10, 10, 20, 10 give three
// groups, and the second run on 10 does not join the first. One collector serves one walk: Flush
// drops the group, but fGroupLayer still names the last layer.
bool16 LayerItemCollector::Manipulate(IHierarchy* item)
{
    if (!item || !Accepts(item))
        return kTrue;
    const UIDRef& current = fTracker->GetCurrentTargetLayer();
    if (current != fGroupLayer) {
        if (fGroupLayer.GetUID() != kInvalidUID && fGroup && !fGroup->IsEmpty())
            CloseGroup();
        // Items met before any target layer was known go on in the group of the next one.
        if (!fGroup)
            fGroup = std::make_unique<UIDList>(GetDataBase(item));
        fGroupLayer = current;
    }
    fGroup->Append(GetUID(item));
    return kTrue;
}

void LayerItemCollector::Flush()
{
    if (fGroup && !fGroup->IsEmpty())
        CloseGroup();
    fGroup.reset();
}

void LayerItemCollector::CloseGroup()
{
    // When no command can be made, the group is dropped and the walk continues without its items.
    if (InterfacePtr<ICommand> cmd = MakeCommand(*fGroup, fGroupLayer))
        fCommands.push_back(std::move(cmd));
    fGroup.reset();
}

// The target layer plays no part in a deletion; it only decides where one command ends and the
// next begins.
InterfacePtr<ICommand> DeleteManipulator::MakeCommand(const UIDList& group, const UIDRef&)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteItemsCmdBoss));
    if (cmd)
        cmd->SetItemList(group);
    return cmd;
}

// An item whose spread or geometry cannot be had is accepted, so missing data never drops an item
// from the copy.
bool DuplicateManipulator::Accepts(IHierarchy* item) const
{
    IDataBase* db = GetDataBase(item);
    InterfacePtr<ISpread> spread(db, item->GetRootUID());
    if (!fPageAreaOnly || !spread)
        return true;
    VokRect pages = spread->GetAllPagesBounds(Transform::PasteboardCoordinates());
    InterfacePtr<IGeometry> geometry(item, IGeometry::kIID);
    if (!geometry)
        return true;
    const VokRect bounds = geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(item));
    const VokReal margin = PageAreaMargin(db);
    // A negative inset grows the rectangle: with a margin of 9, pages from 0 to 600 become -9 to
    // 609. An item that merely touches this edge still counts.
    pages.Inset(-margin, -margin);
    return IntersectOrAbut(bounds, VokMatrix{}, pages);
}

InterfacePtr<ICommand> DuplicateManipulator::MakeCommand(const UIDList& group, const UIDRef& targetLayer)
{
    InterfacePtr<ICommand> cmd = MakeCopyCommand(group, targetLayer);
    // Recorded only for a command that was made, since CloseGroup skips a nullptr. This keeps list
    // i matched to command i.
    if (cmd)
        fSourceLists.push_back(group);
    return cmd;
}

bool DuplicatePageManipulator::Accepts(IHierarchy* item) const
{
    auto pages = QueryUtils<IPageStructureUtils>();
    // Without the page utility no item is accepted, unlike in DuplicateManipulator, where doubt
    // lets an item in.
    return pages && pages->GetItemPageUID(item, kTrue) == fSourcePage.GetUID();
}

InterfacePtr<ICommand> DuplicatePageManipulator::MakeCommand(const UIDList& group, const UIDRef& targetLayer)
{
    return MakeCopyCommand(group, targetLayer);
}

bool16 DuplicatePagesLayerMask::IsMasked(const IHierarchy* spreadLayer) const
{
    InterfacePtr<ISpreadLayerLink> link(spreadLayer, ISpreadLayerLink::kIID);
    return link && IsPagesLayer(spreadLayer) ? kTrue : kFalse;
}

void CollectLayerCommands(const ISpread& source, LayerTracker& tracker, LayerItemCollector& collector)
{
    source.VisitSpreadItems(collector, &tracker);
    // The last run is followed by no change of layer, so without this call its items would end up
    // in no command.
    collector.Flush();
}
