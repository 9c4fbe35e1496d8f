// The responder that repairs a document the host has just opened.

#include "host/cmd/CmdUtils.h"
#include "host/data/IObjectRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGeometry.h"
#include "host/items/IPersistUIDData.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// Makes the first spread current when the document's current spread is missing or gone.
class BindingLocOpenDocResponder final : public CResponder {
public:
    explicit BindingLocOpenDocResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
        InterfacePtr<IDocumentNode> node(
            data ? QueryDocumentNode(data->GetDocumentRef().GetDataBase()) : nullptr);
        InterfacePtr<ISpreadList> spreads(node.get(), ISpreadList::kIID);
        InterfacePtr<IPersistUIDData> current(node.get(), IID_ICURRENTSPREAD);
        if (!spreads || !current)
            return;
        IDataBase* db = ::GetDataBase(node.get());
        const UID uid = current->GetUID();
        if (uid == kInvalidUID || db->GetClass(uid) == kInvalidClass) {
            InterfacePtr<IGeometry> first(spreads->QuerySpreadAt(0));
            if (first) {
                const UIDRef document = ::GetUIDRef(node.get());
                RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
                    if (auto* ref = CmdUtils::DataOf<IObjectRefData>(&cmd))
                        ref->Set(document, nullptr);
                    cmd.SetItemList(UIDList(::GetUIDRef(first.get())));
                });
            }
        }
    }
};

} // namespace

REGISTER_IMPLEMENTATION(BindingLocOpenDocResponder, kBindingLocOpenDocResponderImpl);
