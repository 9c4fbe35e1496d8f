// Making a master spread in one document as a copy of another document's master spread.
#include "app/duplication/DuplicationIDs.h"
#include "app/layers/SpreadLayers.h"
#include "app/masters/MasterIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/ICopyItemsCmdData.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/ItemMover.h"
#include "host/items/OffPagePlacement.h"
#include "host/items/SpreadScriptCmds.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/layers/ILayerList.h"
#include "host/layers/ILayerUtils.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IDuplicatedItemMap.h"
#include "host/masters/IDuplicationState.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/masters/MasterPrefix.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/om/Boss.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/session/ISession.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/ids/SpreadIDs.h"

namespace {

/// A source item and its copy.
struct CopiedItem {
    UID source;
    UID copy;
};

class CreateMasterSpreadCmd final : public Command {
public:
    explicit CreateMasterSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override { SetTarget(Data<IObjectRefData>().GetRef()); }

    void Execute() override
    {
        fSource = GetItemList().GetDataBase();
        fTarget = Data<IObjectRefData>().GetRef().GetDataBase();
        const UID sourceMaster = GetItemList().First();
        InterfacePtr<IMasterSpreadNaming> naming(fSource, sourceMaster);
        InterfacePtr<ISpread> spread(fSource, sourceMaster);
        InterfacePtr<IDocMasterSpreads> masters(fTarget, fTarget ? fTarget->GetRootUID() : kInvalidUID);
        InterfacePtr<ILayerList> layers(fTarget, fTarget ? fTarget->GetRootUID() : kInvalidUID);
        // A document spread becomes a master under the next free prefix letter; a copied master
        // keeps its name unless the target has a master of that name, as its own document does.
        if (!naming && spread && masters && IsSpreadSource()) {
            fPrefix = NextFreeMasterPrefix(fTarget);
            fBaseName = VokString("Master");
        } else if (naming && masters) {
            fPrefix = naming->GetPrefix();
            fBaseName = naming->GetBaseName();
            if (masters->FindMasterByName(fPrefix, fBaseName) != kInvalidUID)
                fPrefix = NextFreeMasterPrefix(fTarget);
        }
        if ((!naming && !IsSpreadSource()) || !spread || !masters || !layers) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        const UID master = fTarget->NewObject(kMasterSpreadBoss);
        InterfacePtr<IMasterSpreadNaming> newNaming(fTarget, master);
        InterfacePtr<ITransform> from(fSource, sourceMaster);
        InterfacePtr<ITransform> to(fTarget, master);
        if (!newNaming || !from || !to) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        newNaming->SetPrefix(fPrefix);
        newNaming->SetBaseName(fBaseName);
        to->SetInnerToParentMatrix(from->GetInnerToParentMatrix());
        // The copy hides its own masters' items where the source hides them.
        if (InterfacePtr<IBoolData> shown(fSource, sourceMaster, IID_ISPREADMASTERFLAGDATA),
            copyShown(fTarget, master, IID_ISPREADMASTERFLAGDATA);
            shown && copyShown)
            copyShown->Set(shown->Get());
        // The copy keeps its source's labels; its pages keep theirs as they are copied.
        if (InterfacePtr<IScript> fromScript(fSource, sourceMaster), toScript(fTarget, master);
            fromScript && toScript) {
            ScriptLabelTags tags;
            fromScript->GetTags(tags);
            toScript->SetTags(tags);
        }
        masters->InsertMasterSpread(master, -1);
        GiveLayers(sourceMaster, *layers);
        ArrangeSpreadLayers({fTarget, master}, *layers);

        InterfacePtr<IHierarchy> sourceNode(fSource, sourceMaster);
        InterfacePtr<IHierarchy> targetNode(fTarget, master);
        UIDList pages(fSource);
        for (int32 i = 0; i < spread->CountPages(); ++i)
            pages.Append(spread->GetPageUIDAt(i));
        if (!pages.IsEmpty() && !Copy(pages, {fTarget, targetNode->GetChildUID(0)}, nullptr))
            return;
        if (fSource != fTarget && !GiveOwnMasters(*spread, master))
            return;
        if (fSource != fTarget)
            GiveColorLabels(*spread, master);
        std::vector<CopiedItem> items;
        for (int32 i = 1; i < sourceNode->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> layer(sourceNode->QueryChild(i));
            UIDList children(fSource);
            for (int32 c = 0; layer && c < layer->GetChildCount(); ++c)
                children.Append(layer->GetChildUID(c));
            if (children.IsEmpty())
                continue;
            const UID into = MatchingLayer(layer.get(), *targetNode);
            if (into == kInvalidUID) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            if (!Copy(children, {fTarget, into}, &items))
                return;
        }
        if (fSource != fTarget && !TurnPagesAround(master))
            return;
        TakeOverOverrides(items);
        RecordInItemMap(items);
        SetItemList(UIDList(fTarget, {master}));
    }

    VokString CreateName() override { return VokString("Create Master Spread"); }

private:
    VokString fPrefix;
    VokString fBaseName;

    // Into a document bound the other way the copy's pages run the other way: each page, with
    // its items, takes its mirror place about the pages' centre, and an item on no page goes
    // with the page it lies nearest (to the page's other side when it lay beside it). The
    // pages are then laid out as the target lays them out, so that laying them out again
    // leaves every item where it is. False with the error set when a move failed.
    bool TurnPagesAround(UID master) const
    {
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        InterfacePtr<ISpread> made(fTarget, master);
        if (!structure || !bounds || !made || made->CountPages() < 2
            || structure->GetDocumentBinding(fSource) == structure->GetDocumentBinding(fTarget))
            return true;
        auto boundsOf = [&](UID item) {
            return bounds->GetItemBounds(
                {fTarget, item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
        };
        const int32 n = made->CountPages();
        std::vector<VokRect> was;
        VokRect all = boundsOf(made->GetPageUIDAt(0));
        for (int32 i = 0; i < n; ++i) {
            was.push_back(boundsOf(made->GetPageUIDAt(i)));
            all = Union(all, was.back());
        }
        const VokReal middle = all.left + all.right;
        std::vector<VokRect> now = was;
        for (VokRect& page : now)
            page.MoveBy({middle - page.right - page.left, 0});

        const std::vector<UIDList> perPage = ItemsPerPage(*made, kTrue, n, kFalse);
        for (int32 i = 0; i < n; ++i)
            if (!MoveAcross(perPage[std::size_t(i)], now[std::size_t(i)].left - was[std::size_t(i)].left))
                return false;
        const UIDList& offPage = perPage[std::size_t(n)];
        for (int32 j = 0; j < offPage.Length(); ++j) {
            const VokRect box = boundsOf(offPage.At(j));
            const int32 k = OffPagePlacement::NearestPage(was, box);
            if (k >= 0
                && !MoveAcross(UIDList(fTarget, {offPage.At(j)}),
                    OffPagePlacement::ShiftAcross(was[std::size_t(k)], now[std::size_t(k)], box)))
                return false;
        }
        return true;
    }

    // Moves the items across by dx, locked ones too. False with the error set when that failed.
    bool MoveAcross(const UIDList& items, VokReal dx) const
    {
        return MoveItemsBy(items, {dx, 0}) == kNoError;
    }

    // A copied page keeps the colour label's swatch by its place in the swatch list: the copy
    // takes the target's swatch at that place; a label of a swatch the source does not list
    // follows the master. No label and the master's label stay as they are.
    void GiveColorLabels(const ISpread& source, UID master) const
    {
        InterfacePtr<ISpread> made(fTarget, master);
        auto swatches = QueryUtils<ISwatchUtils>();
        InterfacePtr<IDocumentNode> from(QueryDocumentNode(fSource));
        InterfacePtr<IDocumentNode> to(QueryDocumentNode(fTarget));
        for (int32 i = 0; made && swatches && i < source.CountPages() && i < made->CountPages(); ++i) {
            InterfacePtr<IPersistUIDData> label(fSource, source.GetPageUIDAt(i), IID_IPAGECOLORLABEL);
            InterfacePtr<IPersistUIDData> copy(fTarget, made->GetPageUIDAt(i), IID_IPAGECOLORLABEL);
            if (!label || !copy || label->GetUID() == kInvalidUID || label->GetUID() == kFollowMasterColorUID)
                continue;
            const int32 index = swatches->FindSwatchIndex(label->GetUID(), from.get());
            copy->SetUID(index == -1 ? kFollowMasterColorUID : swatches->GetSwatchByIndex(index, to.get()));
        }
    }

    // The boss of kCreateMasterFromSpreadCmdBoss takes a document spread as its source.
    bool IsSpreadSource() const { return ::GetClass(this) == kCreateMasterFromSpreadCmdBoss; }

    // Into another document, each page of the new master shows the master of the same name
    // that its source page shows, made there first when the document has none. False with
    // the error set when that failed.
    bool GiveOwnMasters(const ISpread& source, UID master) const
    {
        InterfacePtr<ISpread> made(fTarget, master);
        InterfacePtr<IDocMasterSpreads> masters(fTarget, fTarget->GetRootUID());
        for (int32 i = 0; made && masters && i < source.CountPages() && i < made->CountPages(); ++i) {
            InterfacePtr<IPageMasterInfo> from(fSource, source.GetPageUIDAt(i));
            if (!from || !from->IsMasterApplied() || !fSource->IsValidUID(from->GetMasterSpreadUID()))
                continue;
            const UID parent = MatchingMaster(from->GetMasterSpreadUID(), *masters);
            if (parent == kInvalidUID)
                return false;
            const UID page = made->GetPageUIDAt(i);
            const ErrorCode applied = RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(fTarget, {page}));
                auto* data = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd);
                data->Set({fTarget, parent}, IApplyMasterCmdData::kApplyMasterOption);
                data->SetSecondOption(IApplyMasterCmdData::kKeepOwnMarginsAndColumns);
            });
            if (applied != kNoError) {
                ErrorUtils::KeepFirstError(applied);
                return false;
            }
            if (InterfacePtr<IPageMasterInfo> to{fTarget, page})
                to->SetMasterOverlayMatrix(from->GetMasterOverlayMatrix());
        }
        return true;
    }

    // The target's master named as the source master, copied there when there is none;
    // kInvalidUID with the error set when that failed.
    UID MatchingMaster(UID sourceMaster, const IDocMasterSpreads& masters) const
    {
        InterfacePtr<IMasterSpreadNaming> naming(fSource, sourceMaster);
        if (!naming) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return kInvalidUID;
        }
        if (const UID found = masters.FindMasterByName(naming->GetPrefix(), naming->GetBaseName());
            found != kInvalidUID)
            return found;
        InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kCreateMasterSpreadCmdBoss));
        IObjectRefData* into = CmdUtils::DataOf<IObjectRefData>(create.get());
        if (!into) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return kInvalidUID;
        }
        create->SetItemList(UIDList(fSource, {sourceMaster}));
        into->Set({fTarget, fTarget->GetRootUID()}, nullptr);
        if (CmdUtils::ProcessCommand(create.get()) != kNoError || create->GetItemList().IsEmpty()) {
            if (ErrorUtils::VokGetGlobalErrorCode() == kNoError)
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return kInvalidUID;
        }
        const UID made = create->GetItemList().First();
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        if (state)
            state->RecordCopy(fSource, fTarget, sourceMaster, made);
        return made;
    }

    // The target document gets a layer of each name that holds items on the source master.
    void GiveLayers(UID sourceMaster, ILayerList& layers) const
    {
        InterfacePtr<IHierarchy> node(fSource, sourceMaster);
        auto layerUtils = QueryUtils<ILayerUtils>();
        for (int32 i = 1; node && layerUtils && i < node->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> layer(node->QueryChild(i));
            InterfacePtr<ISpreadLayerLink> link(layer.get(), ISpreadLayerLink::kIID);
            InterfacePtr<IDocumentLayer> documentLayer(
                fSource, link ? link->GetDocumentLayerUID() : kInvalidUID);
            if (!documentLayer || layer->GetChildCount() == 0
                || layers.FindLayerByName(documentLayer->GetName()) != kInvalidUID)
                continue;
            layerUtils->CopyLayerToDocument({fTarget, fTarget->GetRootUID()}, documentLayer.get());
        }
    }

    // The new master's spread layer of the same document layer name and kind.
    UID MatchingLayer(const IHierarchy* sourceLayer, const IHierarchy& targetSpread) const
    {
        InterfacePtr<ISpreadLayerLink> link(sourceLayer, ISpreadLayerLink::kIID);
        InterfacePtr<IDocumentLayer> documentLayer(fSource, link ? link->GetDocumentLayerUID() : kInvalidUID);
        InterfacePtr<ILayerList> layers(fTarget, fTarget->GetRootUID());
        if (!documentLayer || !layers)
            return kInvalidUID;
        const UID wanted = layers->FindLayerByName(documentLayer->GetName());
        for (int32 i = 0; i < targetSpread.GetChildCount(); ++i) {
            InterfacePtr<ISpreadLayerLink> candidate(fTarget, targetSpread.GetChildUID(i));
            if (candidate && candidate->GetDocumentLayerUID() == wanted
                && candidate->IsGuideLayer() == link->IsGuideLayer())
                return targetSpread.GetChildUID(i);
        }
        return kInvalidUID;
    }

    bool Copy(const UIDList& items, const UIDRef& parent, std::vector<CopiedItem>* out) const
    {
        InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kCopyItemsCmdBoss));
        auto* data = CmdUtils::DataOf<ICopyItemsCmdData>(copy.get());
        if (!data) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return false;
        }
        data->Set(copy.get(), &items, &parent, 0);
        if (CmdUtils::ProcessCommand(copy.get()) != kNoError)
            return false;
        const UIDList& copies = copy->GetItemList();
        for (int32 i = 0; out && i < items.Length() && i < copies.Length(); ++i)
            out->push_back({items[i], copies[i]});
        return true;
    }

    // Items copied into the target earlier as overrides of a source master item become
    // overrides of its copy.
    void TakeOverOverrides(const std::vector<CopiedItem>& items) const
    {
        InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
        auto utils = QueryUtils<IMasterOverrideUtils>();
        auto pages = QueryUtils<IPageStructureUtils>();
        if (!state || !utils || !pages)
            return;
        for (const CopiedItem& item : items) {
            InterfacePtr<IMasterItemOverrides> overrides(fSource, item.source);
            for (int32 i = 0; overrides && i < overrides->CountOverrides(); ++i) {
                UID overrideItem = kInvalidUID;
                UID page = kInvalidUID;
                overrides->GetOverride(overrideItem, i, page);
                const UID copy = state->FindCopy(fSource, fTarget, overrideItem);
                InterfacePtr<IHierarchy> node(fTarget, copy);
                if (!node || fTarget->GetClass(copy) != fSource->GetClass(overrideItem))
                    continue;
                utils->LinkOverride({fTarget, item.copy}, {fTarget, copy},
                    {fTarget, pages->GetItemPageUID(node.get(), kFalse)});
            }
        }
    }

    // A document that keeps an item map learns which master items came from where.
    void RecordInItemMap(const std::vector<CopiedItem>& items) const
    {
        InterfacePtr<IDuplicatedItemMap> map(fTarget, fTarget->GetRootUID());
        auto pages = QueryUtils<IPageStructureUtils>();
        if (!map || !pages || items.empty())
            return;
        DuplicatedItemMap records = *map->GetItemMap();
        for (const CopiedItem& item : items) {
            InterfacePtr<IHierarchy> from(fSource, item.source);
            InterfacePtr<IHierarchy> to(fTarget, item.copy);
            const MasterPageItemInfo key{pages->GetItemPageUID(from.get(), kFalse), item.source};
            const MasterPageItemInfo value{pages->GetItemPageUID(to.get(), kFalse), item.copy};
            auto it = std::find_if(
                records.begin(), records.end(), [&](const auto& r) { return r.key.item == item.source; });
            if (it != records.end())
                it->value = value;
            else
                records.push_back({key, value});
        }
        map->SetItemMap(records);
    }

    IDataBase* fSource = nullptr;
    IDataBase* fTarget = nullptr;
};

} // namespace

HOST_IMPLEMENTATION(CreateMasterSpreadCmd, kCreateMasterSpreadCmdImpl);
