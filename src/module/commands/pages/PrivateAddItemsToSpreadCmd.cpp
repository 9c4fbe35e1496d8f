// The second half of carrying a page and its items to another place: each entry goes onto the
// target's spread layer of the document layer it stood on, moved by the page's offset.

#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolListData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ISourceSpreadData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

// Hangs items that have lost their parent onto layers of the target spread. The item list, the
// layer list and the guide flags run in parallel, so index i means the same entry in all three.
// Execute first finds every destination and only then changes the hierarchy, the guides' owners
// and the transforms, and it finishes by invalidating the page list.
class PrivateAddItemsToSpreadCmd final : public Command {
public:
    using Command::Command;
    ~PrivateAddItemsToSpreadCmd() override = default;

    void Execute() override
    {
        const UIDList& items = GetItemList();
        IDataBase* db = items.GetDataBase();
        const VokPoint delta = Data<IPointValueData>().Get();
        // A shift below the tolerance on both axes leaves the transforms untouched, so a mere
        // change of layer does not rewrite the matrices.
        const bool move = std::abs(delta.x) >= kRealTolerance || std::abs(delta.y) >= kRealTolerance;
        const UIDList& layers = Data<IUIDListData>().GetList();
        const std::vector<bool16>& guideFlags = Data<IBoolListData>().Get();
        const UID source = Data<ISourceSpreadData>().GetRef().GetUID();
        const UIDRef target = Data<ITargetRefData>().GetRef();
        const bool differentSpreads = source != target.GetUID();
        InterfacePtr<ISpread> spread(target);
        // Lists of unequal length would pair entries with the wrong layers or read past an end, so
        // this is checked before any index is used.
        if (!db || !spread || layers.Length() != items.Length()
            || int32(guideFlags.size()) != items.Length()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        // Every entry needs its layer in the target; without one it would be left without a
        // parent, so nothing moves and the command fails.
        boost::container::small_vector<InterfacePtr<IHierarchy>, 4> destinations;
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IDocumentLayer> documentLayer(db, layers[i]);
            // The guide flag goes into the lookup, so an entry flagged as a guide can get a
            // different spread layer from an ordinary one of the same document layer.
            InterfacePtr<ISpreadLayerLink> spreadLayer(documentLayer
                    ? spread->QuerySpreadLayerFor(documentLayer.get(), nullptr, guideFlags[i])
                    : nullptr);
            InterfacePtr<IHierarchy> destination(spreadLayer.get(), IHierarchy::kIID);
            InterfacePtr<IHierarchy> entry(db, items[i]);
            if (!destination || !entry) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            // Pushed in item order, so destinations[i] belongs to items[i] in the loop below,
            // whichever way that loop runs.
            destinations.push_back(std::move(destination));
        }

        // From the last entry to the first: a layer's entries come from the top of its
        // stacking order down, so appending each keeps that order.
        for (int32 i = items.Length() - 1; i >= 0; --i) {
            // A guide stores its spread separately from its place in the hierarchy, so a new
            // parent alone would leave it naming the old one. A guide whose owner is some other
            // spread keeps that owner.
            if (guideFlags[i] && differentSpreads) {
                InterfacePtr<IGuideItemData> guide(db, items[i]);
                if (guide && guide->GetOwnerSpread() == source)
                    guide->SetOwnerSpread(target.GetUID());
            }
            InterfacePtr<IHierarchy> entry(db, items[i]);
            // The -1 appends. With entries A, B, C from the top down, C is added first and A last,
            // so A ends up on top again.
            destinations[i]->AddChild(entry.get(), -1);
            // The move follows AddChild because MoveBy works out its matrix from the parent the
            // item has at that moment, which must be the new layer.
            if (move)
                MoveBy(db, items[i], delta);
        }

        InvalidatePageList(db, source, target);
    }

    void DoNotify() override
    {
        const UIDList& items = GetItemList();
        if (items.IsEmpty())
            return;
        // The change is announced once for the whole command, not per item; an empty item list
        // announces nothing.
        if (InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>())
            utils->AnnounceDatabaseChange(
                items.GetDataBase(), kPrivateAddItemsToSpreadCmdBoss, kHierarchyProtocol, this, nullptr);
    }

private:
    /// Translates the item by delta in spread coordinates, expressed in its parent's space.
    static void MoveBy(IDataBase* db, UID item, const VokPoint& delta)
    {
        InterfacePtr<ITransform> transform(db, item);
        if (!transform)
            return;
        const VokMatrix innerToParent = transform->GetInnerToParentMatrix();
        // Matrices apply from left to right here: inner to spread is inner to parent followed by
        // parent to spread. Multiplying by the inverse of the first part leaves the second.
        const VokMatrix parentToSpread = innerToParent.Inverse() * transform->GetInnerToSpreadMatrix();
        // Goes from the parent to the spread, shifts there, and comes back. If the parent is
        // scaled by 2 within the spread, a delta of 10 becomes 5 in the parent's space, which
        // still shows as 10 in the spread.
        const VokMatrix inParent
            = parentToSpread * VokMatrix::Translation(delta.x, delta.y) * parentToSpread.Inverse();
        transform->SetInnerToParentMatrix(innerToParent * inParent);
    }

    static void InvalidatePageList(IDataBase* db, UID source, const UIDRef& target)
    {
        InterfacePtr<IPageList> pageList(db, db->GetRootUID());
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        if (!pageList || !spreads)
            return;
        if (InterfacePtr<IMasterSpreadNaming>(target)) {
            pageList->InvalidatePagesFrom(spreads->CountSpreads() - 1);
            return;
        }
        // Page entries from the earlier of the two spreads onward are out of date: going from
        // index 5 to index 2 invalidates from 2. If either spread is not in the list, its index is
        // negative and nothing is invalidated.
        const int32 from = spreads->FindSpreadIndex(source);
        const int32 to = spreads->FindSpreadIndex(target.GetUID());
        if (from >= 0 && to >= 0)
            pageList->InvalidatePagesFrom(std::min(from, to));
    }
};

REGISTER_IMPLEMENTATION(PrivateAddItemsToSpreadCmd, kPrivateAddItemsToSpreadCmdImpl);
