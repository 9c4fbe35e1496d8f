#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/cmddata/IMoveColumnGuideCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

/// Moves one column edge of a page; an inner edge takes the edge across its gutter along.
/// The page's columns become custom columns. An index outside the edge list, or a position
/// that is not finite, is refused with kGenericFailure and changes nothing.
class MoveColumnGuideCmd final : public Command {
public:
    explicit MoveColumnGuideCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        SetTarget(UIDRef(Data<IMoveColumnGuideCmdData>().GetTarget()->GetDataBase(), kInvalidUID));
    }

    void Execute() override
    {
        const IMoveColumnGuideCmdData& data = Data<IMoveColumnGuideCmdData>();
        const UIDRef& target = *data.GetTarget();
        if (!target.GetDataBase())
            return;
        InterfacePtr<IColumns> columns(target);
        if (!columns)
            return;
        const VokReal p = *data.GetPosition();
        const int32 i = data.GetGuideIndex();

        std::vector<VokReal> edges;
        columns->GetColumnEdges(edges, kFalse);
        const int32 n = int32(edges.size());
        if (i < 0 || i >= n || !std::isfinite(p)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }

        DoNotify();
        columns->SetColumnEdge(i, p);
        columns->SetCustomColumns(kTrue);
        if (i == 0 || i == n - 1)
            return;
        const VokReal g = columns->GetGutterWidth(kFalse);
        if (i % 2 == 1)
            columns->SetColumnEdge(i + 1, p + g);
        else
            columns->SetColumnEdge(i - 1, p - g);
    }

    void DoNotify() override
    {
        PageAttributeTargets::AnnounceOnDocument(Data<IMoveColumnGuideCmdData>().GetTarget()->GetDataBase(),
            kMoveColumnGuideCmdBoss, IColumns::kIID, this);
    }

    VokString CreateName() override { return VokString("Move Column Guide"); }
};

REGISTER_IMPLEMENTATION(MoveColumnGuideCmd, kMoveColumnGuideCmdImpl);
