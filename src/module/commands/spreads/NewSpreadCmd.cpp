/*
 * Turns a request for new spreads into a chain of commands in which each step depends on the
 * success of the one before. The request data goes unchanged to the insert command, and the item
 * list which that command leaves behind feeds the binding, the restacking and finally this
 * command's own item list. Whether the structure signal is due is settled before the insertion,
 * while the old spread count can still be read, but it is sent last. Notification relies on the
 * target taken from the request and not on the item list.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IInt32ValueData.h"
#include "host/document/IDocumentNode.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ISubject.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {
int32 DocumentPagesPerSpread(IDataBase* db)
{
    // Without page setup preferences the answer is 0, which the caller's test for at least 1
    // treats as a document whose spreads get no pages.
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
    return setup ? setup->GetPagesPerSpread() : 0;
}
} // namespace

/// Inserts spreads through the private insert command, gives the ones with pages their
/// binding location, then restacks the spreads from the first new one on. Its item list then
/// holds the new spreads.
class NewSpreadCmd final : public SequenceCmd {
public:
    explicit NewSpreadCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    // DoNotify finds the document through this target, so it works even when the run ended before
    // an item list was set.
    void SetUpTarget() override { SetTarget(Data<INewSpreadCmdData>().GetSpreadList()); }

    void Execute() override
    {
        Sequence sequence = BeginSequence();
        const INewSpreadCmdData& request = Data<INewSpreadCmdData>();
        // The check has already set the global error code when it fails. Passing it also proves
        // that the document has a spread list, which the unchecked call on that list below relies
        // on.
        if (CheckNewSpreadRequest(request) != kNoError)
            return;

        // Spreads put in front of existing ones change the structure that follows them.
        IDataBase* db = request.GetSpreadList().GetDataBase();
        const int32 position = request.GetPosition();
        const int32 count = QueryDocumentSpreadList(db)->CountSpreads();
        // The count must be the one from before the insertion. In a document with one spread,
        // position 0 fails the first test (0 < 0), and only the second test raises the signal.
        const bool signal = (position != -1 && position < count - 1) || (position == 0 && count != 0);

        InterfacePtr<ICommand> insert(CmdUtils::CreateCommand(kPrivateInsertSpreadCmdBoss));
        if (!insert) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return;
        }
        // A position or a page count of -1 is passed on as it is; the insert command resolves it.
        CmdUtils::DataOf<INewSpreadCmdData>(insert.get())
            ->Set(request.GetSpreadList(), request.GetSpreadCount(), request.GetPosition(),
                request.GetOption(), request.GetPagesPerSpread(), request.GetPageBounds(),
                request.GetPageTransforms(), request.GetSpreadTransforms(), request.GetPageSize());
        const IApplyMasterCmdData& master = Data<IApplyMasterCmdData>();
        auto* insertMaster = CmdUtils::DataOf<IApplyMasterCmdData>(insert.get());
        insertMaster->Set(master.GetMaster(), master.GetOption());
        insertMaster->SetSecondOption(master.GetSecondOption());
        CmdUtils::DataOf<ISetLayoutPolicyCmdData>(insert.get())
            ->SetLayoutPolicy(Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy());
        if (CmdUtils::ProcessCommand(insert.get()) != kNoError)
            return;
        // The insert command fills its item list only when it succeeds, so this must come after
        // the error test.
        const UIDList created = insert->GetItemList();

        // Spreads that were given pages take the binding location asked for.
        if (request.GetPagesPerSpread() != 0 && DocumentPagesPerSpread(db) >= 1) {
            // A requested page count of -1 also gets here, because it stands for the document's
            // own number, which the condition has just found to be at least 1.
            const int32 location = Data<ISpreadBindingLocation>().Get();
            const ErrorCode bound = RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(created);
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(location);
            });
            if (bound != kNoError)
                return;
        }

        // With -1 exactly the new spreads at the end are restacked; otherwise all from the first new one.
        if (RestackSpreads(created, request.GetPosition()) != kNoError)
            return;
        // Set only after the restacking succeeded; an earlier return leaves the item list as it
        // was.
        SetItemList(created);
        if (signal)
            SignalSpreadStructure(db);
    }

    void DoNotify() override
    {
        if (InterfacePtr<ISubject> subject = QueryDocumentSubject(GetTarget().GetDataBase()))
            subject->ModelChange(kNewSpreadCmdBoss, kPageStructureProtocol, this, nullptr);
    }

    VokString CreateName() override { return VokString("Insert Spreads"); }
};

REGISTER_IMPLEMENTATION(NewSpreadCmd, kNewSpreadCmdImpl);
