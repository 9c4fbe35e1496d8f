// The commands of the preset list: add, delete, rename, edit, and set the name of a
// workspace's default preset.

#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/db/IDataBase.h"
#include "host/dialogs/Dialogs.h"
#include "host/document/INewDocOptions.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/IStyleListCmdData.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/presets/PresetSupport.h"

namespace {

/// The preset dialog: its view's plug-in and resource, and the mode in which it edits a preset.
constexpr PluginID kPresetDialogPlugin{0x6101};
constexpr int32 kPresetDialogView = 0x514;
constexpr int32 kPresetDialogEditMode = 2;

// Sends a change through the list's own subject. A list that offers no subject is passed over, and
// the command still counts as done.
void Announce(IGenStlEdtListMgr* list, ClassID change, ICommand* cmd)
{
    if (InterfacePtr<ISubject> subject(list, ISubject::kIID); subject)
        subject->ModelChange(change, IGenStlEdtListMgr::kIID, cmd, nullptr);
}

/// A new preset object in the list's database: the first preset's class for index 0 (or an
/// empty list), else the preset class; kInvalidUID when none can be made.
UID NewPreset(IDataBase* db, bool first)
{
    // A missing database and a failed creation both end as kInvalidUID, so callers need a single
    // test before they build a reference from the result.
    return db ? db->NewObject(first ? kDefaultDocStyleBoss : kDocStyleBoss) : kInvalidUID;
}

// A preset without string data is skipped without an error.
void SetName(const UIDRef& preset, const VokString& name)
{
    if (InterfacePtr<IStringValueData> data(preset); data)
        data->Set(name);
}

// Makes a preset in the target list, optionally filled from a preset of a source list. The order
// matters: create, name, copy settings, insert, then set the locks, because the choice of class
// and the name lock both depend on how many presets the list holds at that moment.
class DocAddStyleCmd final : public Command {
public:
    explicit DocAddStyleCmd(Boss* boss)
        : Command(boss)
    {
        SetTarget(UIDRef());
    }

    void Execute() override
    {
        auto& data = Data<IStyleListCmdData>();
        InterfacePtr<IGenStlEdtListMgr> source = Presets::QueryList(data.GetSourceListRef());
        InterfacePtr<IGenStlEdtListMgr> target = Presets::QueryList(data.GetTargetListRef());
        // Only the target list is required. A missing source just means that nothing is copied.
        if (!target)
            return;
        IDataBase* db = ::GetDataBase(target.get());
        // Counted before the insertion, so 0 means that this preset will be the first and gets the
        // first preset's class.
        const UID uid = NewPreset(db, target->GetNumStyles() == 0);
        if (uid == kInvalidUID)
            return;
        const UIDRef preset(db, uid);
        SetName(preset, data.GetName());
        // A negative index asks for a preset with its own initial settings. Copying after naming
        // is fine for DocStyleListMgr, whose CopyStyleData does not touch the name.
        if (data.GetIndex() >= 0 && source)
            source->CopyStyleData(source->GetNthStyleRef(data.GetIndex()), preset);
        target->ListInsert(uid, -1);
        if (InterfacePtr<IGenStyleLockInfo> locks(preset); locks) {
            // The flag says whether the preset may be deleted, and the lock is its opposite: kTrue
            // gives kFalse here, and kFalse locks the preset against deletion.
            locks->SetDeleteLocked(Data<IBoolData>().Get() ? kFalse : kTrue);
            // Counted after the insertion, so 1 means that the new preset is alone in the list.
            // The first preset's name is locked.
            if (target->GetNumStyles() == 1)
                locks->SetNameLocked(kTrue);
        }
    }

    void DoNotify() override
    {
        Announce(Presets::QueryList(Data<IStyleListCmdData>().GetTargetListRef()).get(), kDocStyleAddedChange,
            this);
    }

    VokString CreateName() override { return VokString("DocAddStyleCmd", true); }
};

// Removes a preset from the application's list. Only the index is taken from the command data; its
// list references are not read.
class DocDeleteStyleCmd final : public Command {
public:
    explicit DocDeleteStyleCmd(Boss* boss)
        : Command(boss)
    {
        SetTarget(UIDRef());
    }

    void Execute() override
    {
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        const int32 index = Data<IStyleListCmdData>().GetIndex();
        // An index that names no preset is refused rather than deleting nothing silently.
        if (!list || index < 0 || index >= list->GetNumStyles()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // The reference is taken while the index still names this preset. Both steps below are
        // needed: one deletes the object from the database, the other takes its entry out of the
        // list.
        const UIDRef preset = list->GetNthStyleRef(index);
        if (IDataBase* db = Presets::ApplicationWorkspace().GetDataBase())
            db->DeleteObject(preset.GetUID());
        list->ListRemove(index);
    }

    void DoNotify() override { Announce(Presets::QueryApplicationList().get(), kDocStyleListChange, this); }

    VokString CreateName() override { return VokString("DocDeleteStyleCmd", true); }
};

// Renames in place: the preset object and its UID stay the same, unlike an edit, which replaces
// the object.
class DocSetStyleNameCmd final : public Command {
public:
    explicit DocSetStyleNameCmd(Boss* boss)
        : Command(boss)
    {
        SetTarget(UIDRef());
    }

    void Execute() override
    {
        auto& data = Data<IStyleListCmdData>();
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        const int32 index = data.GetIndex();
        // With three presets, indexes 0 to 2 pass; 3 or -1 sets the error code and leaves every
        // name as it was.
        if (!list || index < 0 || index >= list->GetNumStyles()) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        SetName(list->GetNthStyleRef(index), data.GetName());
    }

    void DoNotify() override
    {
        Announce(Presets::QueryApplicationList().get(), kDocStyleRenamedChange, this);
    }

    VokString CreateName() override { return VokString("DocSetStyleNameCmd", true); }
};

// Records which preset name a workspace uses as its default. The data's target list reference
// names the workspace here, not a list. Only the name is stored; whether a preset has that name is
// not checked.
class DocSetDefaultStyleNameCmd final : public Command {
public:
    using Command::Command;

    void SetUpTarget() override
    {
        const UIDRef workspace = Data<IStyleListCmdData>().GetTargetListRef();
        IDataBase* db = workspace.GetDataBase();
        // The target is the root object of the workspace's database, or empty if the reference has
        // no database.
        SetTarget(db ? UIDRef(db, db->GetRootUID()) : UIDRef());
    }

    void Execute() override
    {
        auto& data = Data<IStyleListCmdData>();
        UIDRef workspace = data.GetTargetListRef();
        // A reference without a valid UID stands for the application's workspace.
        if (workspace.GetUID() == kInvalidUID)
            workspace = Presets::ApplicationWorkspace();
        if (InterfacePtr<IDefaultPresetNameData> name(workspace); name)
            name->Set(data.GetName());
    }

    VokString CreateName() override { return VokString("DocSetDefaultStyleNameCmd", true); }
};

/// Edits a copy of the preset and swaps it in only when the dialog is confirmed.
class DocEditStyleCmd final : public Command {
public:
    using Command::Command;

    void SetUpTarget() override
    {
        InterfacePtr<IGenStlEdtListMgr> list
            = Presets::QueryList(Data<IStyleListCmdData>().GetSourceListRef());
        // Names the list's database but no object, since the replacement preset does not exist
        // until Execute has created it.
        SetTarget(list ? UIDRef(::GetDataBase(list.get()), kInvalidUID) : UIDRef());
    }

    void Execute() override
    {
        auto& data = Data<IStyleListCmdData>();
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryList(data.GetSourceListRef());
        const int32 index = data.GetIndex();
        // Leaves without an error code and without setting a result; no copy has been made yet.
        if (!list || index < 0 || index >= list->GetNumStyles())
            return;
        IDataBase* db = ::GetDataBase(list.get());
        const UIDRef old = list->GetNthStyleRef(index);
        // Index 0 must get the first preset's class again, as the copy takes over that position
        // when it is confirmed.
        const UID uid = NewPreset(db, index == 0);
        if (uid == kInvalidUID)
            return;
        const UIDRef copy(db, uid);
        // The name is copied separately because CopyStyleData in DocStyleListMgr carries only the
        // settings.
        SetName(copy, list->GetNthStyleName(index));
        // For the first preset, its page setup also goes into the new-document options, provided
        // that the command carries them. This happens before the dialog opens and reads the old
        // preset.
        if (index == 0)
            if (InterfacePtr<INewDocOptions> options(this); options)
                PresetToNewDocOptions(InterfacePtr<IPageSetupPrefs>(old).get(), *options);
        list->CopyStyleData(old, copy);
        // The list still holds the old preset at this point, so cancelling only has to delete the
        // copy.
        if (PresetDialogCancelled(copy)) {
            db->DeleteObject(uid);
            return;
        }
        // From here the edit is final. The old object goes and the new UID takes its index, so a
        // UID kept from before a confirmed edit no longer names the preset, while its index still
        // does.
        db->DeleteObject(old.GetUID());
        list->ListReplace(uid, index);
        SetItemList(UIDList(copy));
        // Reached only after confirmation; DocStyleListMgr::EditNthStyle returns this 1 to its
        // caller.
        data.SetResult(1);
    }

    void DoNotify() override
    {
        Announce(Presets::QueryList(Data<IStyleListCmdData>().GetSourceListRef()).get(), kDocStyleListChange,
            this);
    }

    VokString CreateName() override { return VokString("DocEditStyleCmd", true); }

private:
    /// The preset dialog on the copy, in its edit mode; true when it was cancelled.
    bool PresetDialogCancelled(const UIDRef& preset) const
    {
        // The flag affects nothing but the dialog's title. A new preset is already in the list
        // when it is edited, so both cases take the same path.
        const bool isNew = Data<IBoolData>().Get() != kFalse;
        Dialogs::Request request;
        request.plugin = kPresetDialogPlugin;
        request.resourceType = FourCC("VIEW").value;
        request.resourceID = kPresetDialogView;
        request.target = preset;
        request.mode = kPresetDialogEditMode;
        request.title = VokString(isNew ? "New Document Style" : "Edit Document Style", false);
        return Dialogs::RunModal(request);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(DocAddStyleCmd, kDocAddStyleCmdImpl);
REGISTER_IMPLEMENTATION(DocDeleteStyleCmd, kDocDeleteStyleCmdImpl);
REGISTER_IMPLEMENTATION(DocSetStyleNameCmd, kDocSetStyleNameCmdImpl);
REGISTER_IMPLEMENTATION(DocSetDefaultStyleNameCmd, kDocSetDefaultStyleNameCmdImpl);
REGISTER_IMPLEMENTATION(DocEditStyleCmd, kDocEditStyleCmdImpl);
