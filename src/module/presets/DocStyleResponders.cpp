// Every preset list starts with the default preset: a new workspace that carries a list
// gets it, and so do application defaults of an older format when they are converted.

#include "host/cmd/CmdUtils.h"
#include "host/convert/IConversionSignalData.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/IWorkspaceSignalData.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/IStyleListCmdData.h"
#include "host/styles/StyleIDs.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/presets/PresetSupport.h"

namespace {

/// The default preset, delete- and name-locked, and its name as the workspace's default.
void MakeDefaultPreset(const UIDRef& ws)
{
    const VokString& name = Presets::DefaultPresetName();
    RunCommand(kDocAddStyleCmdBoss, [&](ICommand& cmd) {
        if (auto* data = CmdUtils::DataOf<IStyleListCmdData>(&cmd)) {
            data->SetName(name);
            data->SetTargetListRef(ws);
            data->SetSourceListRef(ws);
        }
        if (auto* deletable = CmdUtils::DataOf<IBoolData>(&cmd))
            deletable->Set(kFalse);
    });
    RunCommand(kDocSetDefaultStyleNameCmdBoss, [&](ICommand& cmd) {
        if (auto* data = CmdUtils::DataOf<IStyleListCmdData>(&cmd)) {
            data->SetName(name);
            data->SetTargetListRef(ws);
        }
    });
}

class DocStylesNewWSResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signalMgr) override
    {
        InterfacePtr<IWorkspaceSignalData> data(signalMgr, IWorkspaceSignalData::kIID);
        if (!data)
            return;
        const UIDRef ws = data->GetWorkspaceRef();
        InterfacePtr<IWorkspaceNode> workspace(ws);
        if (!workspace)
            return;
        if (InterfacePtr<IGenStlEdtListMgr> list(workspace, IGenStlEdtListMgr::kIID); list)
            MakeDefaultPreset(ws);
    }
};

/// The formats of the preset editor's data between which the first preset is made afresh.
constexpr FormatID kFormatBeforeFreshDefault{5, 7};
constexpr FormatID kFormatWithFreshDefault{5, 8};

class DocStylesPhase2Conversion final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signalMgr) override
    {
        InterfacePtr<IConversionSignalData> data(signalMgr, IConversionSignalData::kIID);
        if (!data)
            return;
        const UIDRef converted = data->GetDocumentRef();
        InterfacePtr<IWorkspaceNode> workspace(converted);
        if (!workspace)
            return;
        // Only the application's defaults hold presets.
        if (InterfacePtr<IDocumentNode> document(converted); document)
            return;
        InterfacePtr<IGenStlEdtListMgr> list(workspace, IGenStlEdtListMgr::kIID);
        if (!list || list->GetNumStyles() == 0) {
            MakeDefaultPreset(converted);
            return;
        }
        FormatID from, to;
        if (!data->GetPluginFormat(kGenericPresetEditorPluginID, from)
            || !data->GetTargetPluginFormat(kGenericPresetEditorPluginID, to)
            || !(from == kFormatBeforeFreshDefault) || !(to == kFormatWithFreshDefault))
            return;
        ReplaceDefaultPreset(*list, converted.GetDataBase());
    }

private:
    /// A fresh first preset under the old one's name, with default settings, and no second
    /// preset under the default name.
    static void ReplaceDefaultPreset(IGenStlEdtListMgr& list, IDataBase* db)
    {
        const int32 n = list.GetNumStyles();
        if (!db)
            return;
        const UID uid = db->NewObject(kDefaultDocStyleBoss);
        if (uid == kInvalidUID)
            return;
        const UIDRef fresh(db, uid);
        if (InterfacePtr<IStringValueData> name(fresh); name)
            name->Set(list.GetNthStyleName(0));
        if (InterfacePtr<IGenStyleLockInfo> locks(fresh); locks) {
            locks->SetDeleteLocked(kTrue);
            locks->SetNameLocked(kTrue);
            locks->SetEditLocked(kFalse);
        }
        db->DeleteObject(list.GetNthStyleRef(0).GetUID());
        list.ListReplace(uid, 0);
        for (int32 i = n - 1; i >= 1; --i)
            if (list.GetNthStyleName(i) == Presets::DefaultPresetName()) {
                db->DeleteObject(list.GetNthStyleRef(i).GetUID());
                list.ListRemove(i);
            }
    }
};

} // namespace

REGISTER_IMPLEMENTATION(DocStylesNewWSResponder, kDocStylesNewWSResponderImpl);
REGISTER_IMPLEMENTATION(DocStylesPhase2Conversion, kDocStylesPhase2ConversionImpl);
