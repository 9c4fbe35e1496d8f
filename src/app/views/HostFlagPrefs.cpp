// The two workspace flags that scripts reach through the document set-up, with their commands,
// and a document's part in gated features.

#include "app/views/RulerPrefsIDs.h"
#include "app/views/WorkspacePrefs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/IHostFlagPrefs.h"
#include "host/session/ISession.h"
#include "host/utils/IShuffleGateUtils.h"

namespace {

/// The workspace of the document of db; the application's for no database or one that holds
/// no document.
UIDRef WorkspaceOfDataBase(IDataBase* db)
{
    if (db)
        if (InterfacePtr<IDocumentNode> node(QueryDocumentNode(db)); node)
            return node->GetWorkspaceRef();
    ISession* session = GetExecutionContextSession();
    // With neither a document nor a session the answer is an empty reference, so callers check
    // what they query from it.
    return session ? session->GetWorkspaceRef() : UIDRef();
}

/// A new document's workspace takes the application's flag.
class OprbPrefs final : public CVokUnknown<IOprbPrefs> {
public:
    explicit OprbPrefs(Boss* boss)
        : CVokUnknown<IOprbPrefs>(boss)
    {
        // The value goes straight into the field and not through Set, so taking it over makes no
        // PreDirty call.
        TakeApplicationValue<IOprbPrefs>(boss, [this](const IOprbPrefs& app) { fValue = app.Get(); });
    }
    uint8 Get() const override { return fValue; }
    void Set(uint8 value) override
    {
        // Setting the value already held ends here, before PreDirty, so it does not count as a
        // change.
        if (value == fValue)
            return;
        // Has to come before the assignment, while the field still holds the old value.
        PreDirty();
        fValue = value;
    }
    // One call serves both reading and writing, so the type passed here is the stored format;
    // another width would misread documents already saved.
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferUInt8(fValue); }

private:
    uint8 fValue = 0;
};

/// The value that the command gives the workspace.
class OprbCmdValue final : public CVokUnknown<IOprbPrefs> {
public:
    using CVokUnknown<IOprbPrefs>::CVokUnknown;
    uint8 Get() const override { return fValue; }
    // A plain assignment: unlike OprbPrefs, this class is registered without persistence and has
    // nothing to mark as changed.
    void Set(uint8 value) override { fValue = value; }

private:
    uint8 fValue = 0;
};

// IOprbPrefs stands for two objects here: the command's own data, which carries the new value, and
// the workspace's flag, which receives it. The database in ITargetRefData selects the workspace.
class SetOprbPrefsCmd final : public Command {
public:
    using Command::Command;
    VokString CreateName() override { return VokString("Set Preference"); }
    void SetUpTarget() override { SetTarget(Workspace()); }
    void Execute() override
    {
        InterfacePtr<IOprbPrefs> prefs(Workspace(), IOprbPrefs::kIID);
        if (!prefs) {
            // Execute returns nothing, so a workspace without the flag is reported through the
            // global error code.
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        prefs->Set(Data<IOprbPrefs>().Get());
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(Workspace(), kSetOprbPrefsCmdBoss, IOprbPrefs::kIID, this);
    }

private:
    // Worked out afresh for the target, the change and the announcement. The command's data must
    // therefore stay the same in between, or the three could address different workspaces.
    UIDRef Workspace() { return WorkspaceOfDataBase(Data<ITargetRefData>().GetDataBase()); }
};

/// A new document's workspace takes the application's flag.
class SuolPrefs final : public CVokUnknown<ISuolPrefs> {
public:
    explicit SuolPrefs(Boss* boss)
        : CVokUnknown<ISuolPrefs>(boss)
    {
        TakeApplicationValue<ISuolPrefs>(boss, [this](const ISuolPrefs& app) { fValue = app.Get(); });
    }
    bool16 Get() const override { return fValue; }
    void Set(bool16 value) override
    {
        // Any non-zero value becomes kTrue before the comparison. Otherwise 5 given to a flag that
        // is already kTrue would count as a change and be stored as 5.
        value = value ? kTrue : kFalse;
        if (value == fValue)
            return;
        PreDirty();
        fValue = value;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferBool16(fValue); }

private:
    bool16 fValue = kFalse;
};

class SuolPrefsCmdData final : public CVokUnknown<ISuolPrefsCmdData> {
public:
    using CVokUnknown<ISuolPrefsCmdData>::CVokUnknown;
    void Set(const UIDRef& document, bool16 value) override
    {
        fDocument = document;
        // Kept as given; SuolPrefs::Set reduces it to kTrue or kFalse when the command runs.
        fValue = value;
    }
    const UIDRef& GetDocument() const override { return fDocument; }
    bool16 GetValue() const override { return fValue; }

private:
    UIDRef fDocument;
    bool16 fValue = kFalse;
};

// Works like SetOprbPrefsCmd, except that one data object carries both the document and the value.
// Of the document reference only the database is used.
class SetSuolPrefsCmd final : public Command {
public:
    using Command::Command;
    VokString CreateName() override { return VokString("Set Preference"); }
    void SetUpTarget() override { SetTarget(Workspace()); }
    void Execute() override
    {
        InterfacePtr<ISuolPrefs> prefs(Workspace(), ISuolPrefs::kIID);
        if (!prefs) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        prefs->Set(Data<ISuolPrefsCmdData>().GetValue());
    }
    void DoNotify() override
    {
        AnnounceOnWorkspace(Workspace(), kSetSuolPrefsCmdBoss, ISuolPrefs::kIID, this);
    }

private:
    UIDRef Workspace() { return WorkspaceOfDataBase(Data<ISuolPrefsCmdData>().GetDocument().GetDataBase()); }
};

// A gate counts as enabled until SetEnabled turns it off. The state is not written to a stream:
// the class has no ReadWrite and is registered without persistence.
class DocFeatureGateData final : public CVokUnknown<IDocFeatureGateData> {
public:
    using CVokUnknown<IDocFeatureGateData>::CVokUnknown;
    bool16 IsEnabled() const override { return fEnabled; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled ? kTrue : kFalse; }

private:
    bool16 fEnabled = kTrue;
};

} // namespace

HOST_IMPLEMENTATION(DocFeatureGateData, kDocFeatureGateDataImpl);
// The persistent registration goes with the class's ReadWrite; the commands and their data have
// neither.
HOST_PERSIST_IMPLEMENTATION(OprbPrefs, kOprbPrefsImpl);
HOST_IMPLEMENTATION(OprbCmdValue, kOprbCmdValueImpl);
HOST_IMPLEMENTATION(SetOprbPrefsCmd, kSetOprbPrefsCmdImpl);
HOST_PERSIST_IMPLEMENTATION(SuolPrefs, kSuolPrefsImpl);
HOST_IMPLEMENTATION(SuolPrefsCmdData, kSuolPrefsCmdDataImpl);
HOST_IMPLEMENTATION(SetSuolPrefsCmd, kSetSuolPrefsCmdImpl);
