#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/commands/CommandIDs.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IContentHolder.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
// Where an item stands in its spread: its layer's child index, then its own index in the layer.
std::pair<int32, int32> StackingPlace(IHierarchy& item)
{
    InterfacePtr<IHierarchy> layer(item.QueryParent());
    InterfacePtr<IHierarchy> spread(layer ? layer->QueryParent() : nullptr);
    return {spread ? spread->GetChildIndex(layer.get()) : -1, layer ? layer->GetChildIndex(&item) : -1};
}
} // namespace

/// Moves page items into the target spread of ITargetRefData, each onto the target's layer of
/// the item's document layer (content or guide), at the top of that layer, keeping their
/// stacking order.
class MoveToSpreadCmd final : public Command {
public:
    explicit MoveToSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetItemList(const UIDList& items) override
    {
        Command::SetItemList(items);
        fSorted.reset();
    }

    void Execute() override
    {
        const UIDList& sorted = Sorted();
        if (sorted.IsEmpty())
            return;
        IDataBase* db = sorted.GetDataBase();
        // The content of an item goes only along with the item that holds it, and a page only
        // through the page commands, which keep the spreads and the page list in step.
        for (UID uid : sorted) {
            InterfacePtr<IHierarchy> item(db, uid);
            InterfacePtr<IHierarchy> parent(item->QueryParent());
            InterfacePtr<ISpread> spread(db, item->GetRootUID());
            if (InterfacePtr<IContentHolder>(parent.get(), IContentHolder::kIID)
                || (spread && spread->FindPageIndex(uid) >= 0)) {
                ErrorUtils::VokSetGlobalErrorCode(kCantMoveItemsToSpreadError);
                return;
            }
        }
        InterfacePtr<IHierarchy> first(db, sorted.First());
        InterfacePtr<ISpread> source(db, first->GetRootUID());
        const UIDRef targetRef = Data<ITargetRefData>().GetRef();
        InterfacePtr<ISpread> target(targetRef);
        if (!target || targetRef.GetDataBase() != db) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        if (source.get() == target.get())
            return;

        // Items grouped by the target layer they go to, layers in the order first met.
        std::vector<std::pair<UID, UIDList>> moves;
        for (UID uid : sorted) {
            InterfacePtr<IHierarchy> item(db, uid);
            InterfacePtr<IHierarchy> parent(item->QueryParent());
            InterfacePtr<ISpreadLayerLink> link(parent.get());
            if (!link) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            InterfacePtr<IVokUnknown> documentLayer(db, link->GetDocumentLayerUID(), IDocumentLayer::kIID);
            InterfacePtr<ISpreadLayerLink> to(
                target->QuerySpreadLayerFor(documentLayer.get(), nullptr, link->IsGuideLayer()));
            if (!to) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            const UID layer = ::GetUID(to.get());
            auto group
                = std::find_if(moves.begin(), moves.end(), [&](const auto& m) { return m.first == layer; });
            if (group == moves.end())
                group = moves.insert(moves.end(), {layer, UIDList(db)});
            group->second.Append(uid);
        }
        for (const auto& move : moves) {
            const ErrorCode error = RunCommand(kParentItemsCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(move.second);
                CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(UIDRef(db, move.first));
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(-1);
            });
            if (error != kNoError)
                return;
        }
    }

    VokString CreateName() override { return VokString("Move To Spread"); }

private:
    // The item list without parentless items, bottom of the stacking order first.
    const UIDList& Sorted()
    {
        if (fSorted)
            return *fSorted;
        const UIDList& items = GetItemList();
        std::vector<std::pair<std::pair<int32, int32>, UID>> placed;
        for (UID uid : items) {
            InterfacePtr<IHierarchy> item(items.GetDataBase(), uid);
            if (item && item->GetParentUID() != kInvalidUID)
                placed.emplace_back(StackingPlace(*item), uid);
        }
        std::stable_sort(
            placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        fSorted.emplace(items.GetDataBase());
        for (const auto& [place, uid] : placed)
            fSorted->Append(uid);
        return *fSorted;
    }

    std::optional<UIDList> fSorted;
};

REGISTER_IMPLEMENTATION(MoveToSpreadCmd, kMoveToSpreadCmdImpl);
