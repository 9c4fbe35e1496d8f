// The responders that repair a document the host has just opened, and those that attach the
// document's overlap observer.

#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IObjectRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IOverlapObserver.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// Makes the first spread current when the document's current spread is missing or gone, and
/// gives every spread its binding location when the first has none stored.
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
        // This also ends the call when the signal carries no data or no document node is found, so
        // the uses of node below need no check of their own.
        if (!spreads || !current)
            return;
        IDataBase* db = ::GetDataBase(node.get());
        const UID uid = current->GetUID();
        // A stored UID can outlive the spread it named, so a valid-looking UID counts as gone when
        // the database has no class for it. This step comes before the repair flags are tested, so
        // the current spread is restored even in a document that does not allow repair.
        if (uid == kInvalidUID || db->GetClass(uid) == kInvalidClass) {
            InterfacePtr<IGeometry> first(spreads->QuerySpreadAt(0));
            if (first) {
                const UIDRef document = ::GetUIDRef(node.get());
                RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
                    // Only the document is named here; SetPageCmd passes its layout control as the
                    // second argument, but this responder works for no particular view.
                    if (auto* ref = CmdUtils::DataOf<IObjectRefData>(&cmd))
                        ref->Set(document, nullptr);
                    cmd.SetItemList(UIDList(::GetUIDRef(first.get())));
                });
            }
        }
        // Spreads stored without a binding location take the computed one.
        if (!node->IsRepairAllowed() || !node->IsRepairWanted() || spreads->CountSpreads() == 0)
            return;
        // The first spread stands for all of them: if it holds anything but -1, nothing is
        // repaired, even when a later spread still holds -1.
        InterfacePtr<ISpreadBindingLocation> location(db, spreads->GetSpreadUIDAt(0));
        if (!location || location->Get() != -1)
            return;
        // Every spread goes into the list, including a later one that already has a location, so
        // that a single command sets them all.
        UIDList all(db);
        for (int32 i = 0; i < spreads->CountSpreads(); ++i)
            all.Append(spreads->GetSpreadUIDAt(i));
        RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
            // The -1 that marks a missing location in the test above is here the request for the
            // computed one, so no fixed location is passed.
            if (auto* value = CmdUtils::DataOf<IInt32ValueData>(&cmd))
                value->Set(-1);
            cmd.SetItemList(all);
        });
    }
};

/// Attaches the document's overlap observer to the document's subject; once only when
/// onlyOnce (an opened document may have it attached already).
void AttachOverlapObserver(ISignalMgr* mgr, bool onlyOnce)
{
    InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
    InterfacePtr<IDocumentNode> node(
        data ? QueryDocumentNode(data->GetDocumentRef().GetDataBase()) : nullptr);
    InterfacePtr<ISubject> subject(node.get(), ISubject::kIID);
    InterfacePtr<IObserver> observer(node.get(), IID_IOVERLAPOBSERVER);
    // A missing document node ends here as well, since both interfaces are asked of it.
    if (!subject || !observer)
        return;
    // The test is made for this observer and this protocol together; an attachment under another
    // protocol does not stop the one below.
    if (onlyOnce && subject->IsAttached(observer.get(), kOverlapProtocol))
        return;
    subject->AttachObserver(observer.get(), kOverlapProtocol);
}

// Serves new documents: it attaches the observer without asking whether it is there already.
class OverlapNewDocResponder final : public CResponder {
public:
    explicit OverlapNewDocResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    void Respond(ISignalMgr* mgr) override { AttachOverlapObserver(mgr, false); }
};

// Serves opened documents: it asks the subject first, so an observer that is already attached
// under the overlap protocol is left as it is.
class OverlapOpenDocResponder final : public CResponder {
public:
    explicit OverlapOpenDocResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    void Respond(ISignalMgr* mgr) override { AttachOverlapObserver(mgr, true); }
};

} // namespace

REGISTER_IMPLEMENTATION(OverlapNewDocResponder, kOverlapNewDocResponderImpl);
REGISTER_IMPLEMENTATION(OverlapOpenDocResponder, kOverlapOpenDocResponderImpl);
REGISTER_IMPLEMENTATION(BindingLocOpenDocResponder, kBindingLocOpenDocResponderImpl);
