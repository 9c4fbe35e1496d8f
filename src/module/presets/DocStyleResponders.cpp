// Every preset list starts with the default preset: a new workspace that carries a list
// gets it.

#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/IWorkspaceSignalData.h"
#include "host/styles/IStyleListCmdData.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/presets/PresetSupport.h"

namespace {

/// The default preset, delete- and name-locked, and its name as the workspace's default.
void MakeDefaultPreset(const UIDRef& ws)
{
    const VokString name = Presets::DefaultPresetName();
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

} // namespace

REGISTER_IMPLEMENTATION(DocStylesNewWSResponder, kDocStylesNewWSResponderImpl);
