/*
 * Holds shared on and off switches, two scope objects that turn an option off and put it back when
 * destroyed, and functions that refresh pages' master items. The switches hand out references to
 * static flags, so setting one affects every later reader until it is set back. The refresh
 * functions differ in how they choose pages: one searches the whole document for pages based on a
 * given master spread, the other takes the pages of the spread a message is about.
 */
#include "module/layoutadapt/listeners/ListenerSupport.h"

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceOptions.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemRefresh.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/Boss.h"
#include "host/session/ISession.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

#include <functional>

bool& ArrangePagesSuspended()
{
    static bool suspended = false;
    return suspended;
}

bool& SpreadHierarchySuspended()
{
    static bool suspended = false;
    return suspended;
}

bool& RestackingSpreads()
{
    static bool restacking = false;
    return restacking;
}

WorkspaceFlagSuspender::WorkspaceFlagSuspender(const IVokUnknown* document)
{
    InterfacePtr<IDocumentNode> node(document);
    if (!node)
        return;
    const UIDRef workspace = node->GetWorkspaceRef();
    InterfacePtr<IWorkspaceModeData> mode(workspace);
    fActive = mode && mode->IsModeOn();
    if (!fActive)
        return;
    InterfacePtr<IWorkspaceOptionData> options(workspace);
    fOption = InterfacePtr<IOptionFlag>(options ? options->QueryOptionFlag() : nullptr);
    if (!fOption)
        return;
    // The old value must be read before the flag is cleared, as the destructor decides by it.
    fPrevious = fOption->GetFlag();
    fOption->SetFlag(kFalse);
}

WorkspaceFlagSuspender::~WorkspaceFlagSuspender()
{
    // Only a flag that was on is turned on again. With two of these nested, the inner one finds
    // the flag off and leaves it off, and the outer one restores it.
    if (fActive && fPrevious && fOption)
        fOption->SetFlag(kTrue);
}

namespace {
InterfacePtr<ISessionOptionFlag> SessionOption()
{
    ISession* session = GetExecutionContextSession();
    return session ? InterfacePtr<ISessionOptionFlag>(session->GetWorkspaceRef())
                   : InterfacePtr<ISessionOptionFlag>();
}
} // namespace

SessionFlagSuspender::SessionFlagSuspender(IDataBase* db)
    : fDataBase(db)
{
    if (InterfacePtr<ISessionOptionFlag> option = SessionOption(); option) {
        fPrevious = option->GetFlag() ? 1 : 0;
        option->SetFlag(kFalse);
    }
}

SessionFlagSuspender::~SessionFlagSuspender()
{
    // The option is looked up afresh instead of being held since construction; if it can no longer
    // be reached, nothing is updated or restored.
    InterfacePtr<ISessionOptionFlag> option = SessionOption();
    if (!option)
        return;
    // The update runs before the flag is written back, so it still works under the suspended
    // option.
    if (fPrevious && fDataBase)
        if (InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>(); structure)
            structure->UpdateDataBase(fDataBase);
    option->SetFlag(fPrevious ? kTrue : kFalse);
}

namespace {

void Refresh(IDataBase* db, UID page)
{
    InterfacePtr<IPageMasterInfo> info(db, page);
    InterfacePtr<IPageItemRefresh> refresh(info.get(), IPageItemRefresh::kIID);
    if (info && refresh)
        refresh->Refresh(info.get(), IPageMasterInfo::kIID, kTrue);
}

/// Calls visit with each page of the document's spreads, then of its master spreads.
void VisitDocumentPages(IDataBase* db, const std::function<bool(const UIDRef&, UID)>& visit)
{
    // A false from visit is passed up and ends the whole visit, master spreads included; a spread
    // that cannot be opened counts as true and is passed over.
    auto walk = [&](UID spreadUID) {
        InterfacePtr<ISpread> spread(db, spreadUID);
        for (int32 i = 0; spread && i < spread->CountPages(); ++i)
            if (!visit(UIDRef(db, spreadUID), spread->GetPageUIDAt(i)))
                return false;
        return true;
    };
    if (InterfacePtr<ISpreadList> spreads(db, db->GetRootUID()); spreads)
        for (int32 i = 0; i < spreads->CountSpreads(); ++i)
            if (!walk(spreads->GetSpreadUIDAt(i)))
                return;
    if (InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID()); masters)
        for (int32 i = 0; i < masters->CountMasterSpreads(); ++i)
            if (!walk(masters->GetMasterSpreadUIDAt(i)))
                return;
}

} // namespace

void RefreshPagesOfMaster(const UIDRef& masterSpread)
{
    IDataBase* db = masterSpread.GetDataBase();
    // Pages are gathered first and refreshed afterwards, so no refresh runs in the middle of the
    // walk over the spreads.
    UIDList based(db);
    VisitDocumentPages(db, [&](const UIDRef&, UID page) {
        InterfacePtr<IPageMasterInfo> info(db, page);
        if (info && info->GetMasterSpreadUID() == masterSpread.GetUID())
            based.Append(page);
        return true;
    });
    // Going backwards refreshes the pages of master spreads, which were gathered last, before
    // those of ordinary spreads.
    for (int32 i = based.Length() - 1; i >= 0; --i)
        Refresh(db, based[i]);
}

void RefreshSpreadPagesMasterItems(IM2MMessageListener::MessageHelper& helper)
{
    InterfacePtr<IVokUnknown> object(helper.QueryObject());
    InterfacePtr<IHierarchy> spread(object.get(), IHierarchy::kIID);
    // The spread's first child is taken as the parent of its pages; if the object has no hierarchy
    // or no child, nothing is refreshed.
    InterfacePtr<IHierarchy> pages(spread ? spread->QueryChild(0) : nullptr);
    if (!pages)
        return;
    IDataBase* db = helper.GetDataBase();
    for (int32 i = pages->GetChildCount() - 1; i >= 0; --i)
        Refresh(db, pages->GetChildUID(i));
}
