#pragma once
// The application's preset list, put back after each test: the presets a test adds go, and
// the first preset is again the only one.

#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/session/ISession.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "host/styles/IStyleListCmdData.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "tests/support/AppFixture.h"

class PresetTest : public AppTest {
protected:
    void TearDown() override
    {
        InterfacePtr<IGenStlEdtListMgr> list = List();
        while (list && list->GetNumStyles() > 1)
            RunCommand(kDocDeleteStyleCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IStyleListCmdData>(&cmd)->SetIndex(list->GetNumStyles() - 1);
            });
        AppTest::TearDown();
    }

    static UIDRef Workspace() { return GetExecutionContextSession()->GetWorkspaceRef(); }
    static InterfacePtr<IGenStlEdtListMgr> List() { return InterfacePtr<IGenStlEdtListMgr>(Workspace()); }
    static IDataBase* DB() { return Workspace().GetDataBase(); }
    template <class T> static InterfacePtr<T> Of(int32 index, VokIID iid = T::kIID)
    {
        return InterfacePtr<T>(List()->GetNthStyleRef(index), iid);
    }

    /// Adds a preset through the add command; copies preset `from` unless it is -1.
    static ErrorCode Add(const std::string& name, int32 from = -1, bool16 deletable = kTrue)
    {
        return RunCommand(kDocAddStyleCmdBoss, [&](ICommand& cmd) {
            auto* data = CmdUtils::DataOf<IStyleListCmdData>(&cmd);
            data->SetName(VokString(name));
            data->SetIndex(from);
            data->SetSourceListRef(Workspace());
            data->SetTargetListRef(Workspace());
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(deletable);
        });
    }
};
