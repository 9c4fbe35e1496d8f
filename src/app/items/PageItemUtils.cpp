// The page scale utility of the utility boss.
#include "app/items/ItemSpaces.h"
#include "app/items/PageItemUtilsIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <cmath>

namespace {

class PageTransformUtils final : public CVokUnknown<IPageTransformUtils> {
public:
    explicit PageTransformUtils(Boss* boss)
        : CVokUnknown<IPageTransformUtils>(boss)
    {
    }

    void GetPageMatrices(const UIDList& items, std::vector<VokMatrix>& out,
        const Transform::CoordinateSpace& space) const override
    {
        // Matrices are added behind whatever out already holds, one for each item, including items
        // without a transform.
        for (int32 i = 0; i < items.Length(); ++i)
            out.push_back(InnerToSpace(items.GetRef(i), space));
    }
    void GetItemScales(const UIDList& items, std::vector<std::pair<VokReal, VokReal>>& out,
        const Transform::CoordinateSpace& space) const override
    {
        for (int32 i = 0; i < items.Length(); ++i) {
            const VokMatrix m = InnerToSpace(items.GetRef(i), space);
            // Each scale is the length of a transformed unit axis, so rotation does not disturb
            // it: a=0, b=2, c=-3, d=0 gives 2 and 3. The sign of a mirrored axis is lost, and skew
            // lengthens the second value.
            out.emplace_back(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        }
    }

    ErrorCode TransformItems(const UIDList& items, const Transform::CoordinateSpace& space,
        const Transform::TransformOrigin& origin, VokReal h, VokReal v) const override
    {
        // h and v are factors on the present matrix, not target scales: calling twice with 2
        // enlarges four times, and 1 leaves that axis alone.
        const ItemTransformRecord scale{Transform::TransformKind::kConcatenate, VokMatrix::Scale(h, v), 0};
        return RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
            // Items and data must be in place before the command executes, so they are set in the
            // callback.
            cmd.SetItemList(items);
            if (auto* data = CmdUtils::DataOf<ITransformMatrixData>(&cmd))
                data->SetTransform(space, origin, scale, 0);
        });
    }
};

} // namespace

HOST_IMPLEMENTATION(PageTransformUtils, kPageTransformUtilsImpl);
