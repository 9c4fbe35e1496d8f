#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/ScopedPagePlacements.h"

#include <algorithm>

namespace {

void SetIslandFlags(const UIDList& spreads, bool16 island)
{
    for (UID spread : spreads)
        if (InterfacePtr<IIslandSpreadData> data(spreads.GetDataBase(), spread); data)
            data->Set(island);
}

InterfacePtr<ISpreadList> DocumentSpreads(IDataBase* db)
{
    return db ? InterfacePtr<ISpreadList>(db, db->GetRootUID()) : InterfacePtr<ISpreadList>();
}

/// The lowest index of a listed spread in the document; the last spread's when none is there.
int32 LowestSpreadIndex(const ISpreadList* list, const UIDList& spreads)
{
    int32 lowest = list->CountSpreads() - 1;
    for (UID spread : spreads) {
        const int32 index = list->FindSpreadIndex(spread);
        if (index >= 0)
            lowest = std::min(lowest, index);
    }
    return lowest;
}

/// Redistributes the pages from the spread at first to the end of the document.
ErrorCode ShufflePagesFrom(const ISpreadList* list, int32 first)
{
    InterfacePtr<IGeometry> start(list->QuerySpreadAt(first));
    InterfacePtr<IGeometry> end(list->QuerySpreadAt(list->CountSpreads() - 1));
    if (!start || !end)
        return kNoError;
    return RunCommand(kShufflePagesCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IShuffleCmdData>(&cmd)->Set(
            GetUIDRef(start.get()), GetUIDRef(end.get()), kDocumentPagesPerSpread);
    });
}

} // namespace

/// Makes spreads island spreads, or ordinary ones again; an ordinary spread takes part in the
/// redistribution of pages from the spread before it on.
class PrivateSetIslandSpreadCmd final : public Command {
public:
    explicit PrivateSetIslandSpreadCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const UIDList& spreads = GetItemList();
        if (spreads.IsEmpty())
            return;

        if (Data<IBoolData>().Get()) {
            SetIslandFlags(spreads, kTrue);
            return;
        }

        InterfacePtr<ISpreadList> list = DocumentSpreads(spreads.GetDataBase());
        if (!list) {
            SetIslandFlags(spreads, kFalse);
            return;
        }
        // The spread before may take pages from the first one that stops being an island. The
        // items of pages that change side stay on their pages.
        const int32 first = std::max(LowestSpreadIndex(list.get(), spreads) - 1, 0);
        ScopedPagePlacements placements(spreads.GetDataBase(), first);
        SetIslandFlags(spreads, kFalse);
        if (ShufflePagesFrom(list.get(), first) == kNoError
            && ErrorUtils::VokGetGlobalErrorCode() == kNoError)
            placements.Apply();
    }

    // Announced as the public command's change, naming the listed spreads of the document.
    void DoNotify() override
    {
        const UIDList& spreads = GetItemList();
        if (spreads.IsEmpty())
            return;
        InterfacePtr<ISpreadList> list = DocumentSpreads(spreads.GetDataBase());
        InterfacePtr<ISubject> subject(list.get(), ISubject::kIID);
        if (!subject)
            return;
        ListLazyNotificationData<UID> changed;
        for (UID spread : spreads)
            if (list->FindSpreadIndex(spread) != -1)
                changed.ItemChanged(spread);
        subject->ModelChange(kSetIslandSpreadCmdBoss, ISpreadList::kIID, this, &changed);
    }
};

/// Sets or clears the island flag of the listed spreads, as one step.
class SetIslandSpreadCmd final : public SequenceCmd {
public:
    explicit SetIslandSpreadCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    void Execute() override
    {
        Sequence sequence = BeginSequence();
        const bool16 island = Data<IBoolData>().Get();
        RunCommand(kPrivateSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(island);
            cmd.SetItemList(GetItemList());
        });
        sequence.EndSequence();
    }

    VokString CreateName() override { return VokString::Key("Toggle Island Spread"); }
};

REGISTER_IMPLEMENTATION(PrivateSetIslandSpreadCmd, kPrivateSetIslandSpreadCmdImpl);
REGISTER_IMPLEMENTATION(SetIslandSpreadCmd, kSetIslandSpreadCmdImpl);
