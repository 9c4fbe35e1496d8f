/*
 * Gives a script the top-left corner of the box around a spread's pages, measured in spread
 * coordinates. It holds no state: each call walks the pages again.
 */
#include "app/pagescript/PageScriptIDs.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/IScriptCoordinateUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"

namespace {

class ScriptCoordinateUtils final : public CVokUnknown<IScriptCoordinateUtils> {
public:
    using CVokUnknown<IScriptCoordinateUtils>::CVokUnknown;

    ErrorCode GetSpreadOrigin(const IScript* spread, const IScriptRequestData*, VokPoint& out) const override
    {
        InterfacePtr<ISpread> pages(spread);
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        // The count is tested here because page 0 is read without a check below. On this path out
        // keeps its old value.
        if (!pages || !bounds || pages->CountPages() == 0)
            return kScriptMissingObjectError;
        IDataBase* db = ::GetDataBase(pages.get());
        VokRect all = bounds->GetItemBounds(UIDRef(db, pages->GetPageUIDAt(0)),
            Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
        for (int32 i = 1; i < pages->CountPages(); ++i)
            all = Union(all,
                bounds->GetItemBounds(UIDRef(db, pages->GetPageUIDAt(i)), Transform::SpreadCoordinates(),
                    Geometry::BoundsKind::kStroke));
        // With pages whose left edges are at -612 and 0, left is -612, wherever the spread's own
        // origin lies.
        out = {all.left, all.top};
        return kNoError;
    }
};

} // namespace

HOST_IMPLEMENTATION(ScriptCoordinateUtils, kScriptCoordinateUtilsImpl);
