#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/document/IWorkspaceNode.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "host/subject/ISubject.h"
#include "host/subject/ItemListChange.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Gives every listed page or master page that has a layout policy the data's policy; the
/// others are passed over.
class SetLayoutPolicyCmd final : public Command {
public:
    explicit SetLayoutPolicyCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        const int32 policy = Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy();
        // A policy no page can hold is refused; kLayoutPolicyUnchanged changes nothing.
        if (policy != ILayoutObject::kLayoutPolicyUnchanged && !ILayoutObject::IsLayoutPolicy(policy)) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        const UIDList& pages = GetItemList();
        for (UID page : pages) {
            InterfacePtr<ILayoutObject> layout(pages.GetDataBase(), page);
            if (layout)
                layout->SetLayoutPolicy(policy);
        }
    }

    // Every listed UID is announced, also those that had no policy to set.
    void DoNotify() override
    {
        AnnounceListedItems(GetItemList(), kSetLayoutPolicyCmdBoss, ILayoutObject::kIID, this);

        ISession* session = GetExecutionContextSession();
        InterfacePtr<IWorkspaceNode> workspace(session ? session->QueryActiveWorkspace() : nullptr);
        InterfacePtr<ISubject> subject(workspace.get(), ISubject::kIID);
        if (subject)
            subject->ModelChange(::GetClass(this), kLayoutPolicyWorkspaceProtocol, this, nullptr);
    }

    VokString CreateName() override { return VokString::Key("kSetLayoutPolicyCmdString"); }
};

REGISTER_IMPLEMENTATION(SetLayoutPolicyCmd, kSetLayoutPolicyCmdImpl);
