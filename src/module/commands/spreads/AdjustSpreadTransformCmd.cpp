#include "host/cmd/Command.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/commands/PasteboardBounds.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

/// Lays the spreads out one below the other in list order, each centred on x = 0, from the
/// first index whose place may have changed; spread 0's reference point is the origin.
class AdjustSpreadTransformCmd final : public Command {
public:
    explicit AdjustSpreadTransformCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        IDataBase* db = GetItemList().GetDataBase();
        InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(db);
        if (!spreads)
            return;
        const int32 count = spreads->CountSpreads();
        if (count == 0)
            return;
        const int32 asked = Data<IInt32ValueData>().Get();
        fStart = asked == -1 ? count - GetItemList().Length() : asked;
        // An index outside the list names no spread to restack.
        if (fStart < 0 || fStart >= count)
            return;

        VokReal prevBottom = 0.0;
        if (fStart > 0) {
            InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
            prevBottom = bounds
                             ->GetItemBounds(UIDRef(db, spreads->GetSpreadUIDAt(fStart - 1)),
                                 Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath)
                             .bottom;
        }
        // Moving the spreads changes nothing that the document gives their pasteboard bounds.
        const PasteboardSettings settings = DocumentPasteboardSettings(db);
        for (int32 i = fStart; i < count; ++i) {
            InterfacePtr<IGeometry> geometry(spreads->QuerySpreadAt(i));
            const SpreadStackPlace place = PlaceInStack(*geometry, i, prevBottom, nullptr, &settings);
            if (place.Moves()) {
                InterfacePtr<ITransform> transform(geometry.get());
                transform->TransformInnerToParent(VokMatrix::Translation(place.delta.x, place.delta.y));
            }
            prevBottom = place.bottom;
        }
    }

    // Every spread from the first restacked one on is named, also those that kept their place.
    void DoNotify() override
    {
        IDataBase* db = GetItemList().GetDataBase();
        InterfacePtr<ISpreadList> spreads = QueryDocumentSpreadList(db);
        InterfacePtr<ISubject> subject = QueryDocumentSubject(db);
        if (!spreads || !subject || fStart < 0 || fStart >= spreads->CountSpreads())
            return;
        ListLazyNotificationData<UID> changed;
        for (int32 i = fStart; i < spreads->CountSpreads(); ++i)
            changed.ItemChanged(spreads->GetSpreadUIDAt(i));
        subject->ModelChange(kAdjustSpreadTransformCmdBoss, ISpreadList::kIID, this, &changed);
    }

private:
    int32 fStart = 0;
};

REGISTER_IMPLEMENTATION(AdjustSpreadTransformCmd, kAdjustSpreadTransformCmdImpl);
