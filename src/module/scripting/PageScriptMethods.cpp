/*
 * Carries out what scripts ask of pages: creating, deleting, moving and duplicating them, and
 * taking or deleting layout snapshots. HandleMethod serves one target and HandleMethodOnObjects a
 * whole list, and both lead to the same list-based routine for a move or duplicate. Creating and
 * moving first turn the script's location and reference into a spread and a position, where -1
 * means the end, and then run their commands inside InSequence. Requests are checked before the
 * first command runs, so a refused one leaves the document untouched. A move into another document
 * is done as a copy followed by deleting the originals.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IPageItemListUtils.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/Boss.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/pages/PageLanding.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/scripting/FrontLayoutView.h"
#include "module/scripting/PageScriptAccess.h"
#include "module/scripting/PageStructureUpdate.h"
#include "module/scripting/ScriptRequestSupport.h"

#include <algorithm>
#include <optional>

namespace {

using ScriptSupport::InSequence;
using ScriptSupport::QueryOwner;
using ScriptSupport::ReportParameter;

namespace Code = PageScriptCode;
namespace Where = ScriptLocation;

/// A binding side that leaves the choice to the move.
constexpr int32 kBindingSideDefault = -1;

/// The spread (or master spread) that holds the object; the object itself for a spread.
InterfacePtr<ISpread> QueryOwningSpread(IScript* object, const IScriptRequestData* request)
{
    // A spread or master spread answers ISpread itself; a page does not and goes on to the lookup
    // through its hierarchy node.
    if (InterfacePtr<ISpread> spread{object})
        return spread;
    InterfacePtr<IHierarchy> node(object);
    IDataBase* db = object->GetDataBase(request->GetContext());
    const UID uid = node ? node->GetOwningSpreadUID() : kInvalidUID;
    // The result is null when the object has no node, no database or no owning spread, so callers
    // test it before use.
    return db && uid != kInvalidUID ? InterfacePtr<ISpread>(db, uid) : InterfacePtr<ISpread>();
}

// The same lookup for a page known only by its reference. It reads the hierarchy afresh on each
// call, so after a page has landed elsewhere it gives the new spread.
InterfacePtr<ISpread> QuerySpreadOfPage(const UIDRef& page)
{
    InterfacePtr<IHierarchy> node(page);
    const UID uid = node ? node->GetOwningSpreadUID() : kInvalidUID;
    return uid != kInvalidUID ? InterfacePtr<ISpread>(page.GetDataBase(), uid) : InterfacePtr<ISpread>();
}

/// The master applied to the spread's page at index; nullopt when the page has no master
/// information.
std::optional<UID> MasterOfPage(const ISpread* spread, int32 index)
{
    const UID page = spread ? spread->GetPageUIDAt(index) : kInvalidUID;
    InterfacePtr<IPageMasterInfo> info = page != kInvalidUID
        ? InterfacePtr<IPageMasterInfo>(::GetDataBase(spread), page)
        : InterfacePtr<IPageMasterInfo>();
    // Nullopt is a failure, whereas an optional that holds kInvalidUID is a good answer: the page
    // has no master. Callers must keep the two apart.
    if (!info)
        return std::nullopt;
    return info->GetMasterSpreadUID();
}

// Null when the list answers kInvalidUID for the index.
InterfacePtr<ISpread> SpreadAt(const ISpreadList* spreads, int32 index)
{
    const UID uid = spreads->GetSpreadUIDAt(index);
    return uid != kInvalidUID ? InterfacePtr<ISpread>(::GetDataBase(spreads), uid) : InterfacePtr<ISpread>();
}

/// The master of the last page of the spread before index in the list; none for the first.
std::optional<UID> MasterBefore(ISpreadList* spreads, int32 index)
{
    // The optional returned here holds kInvalidUID, so a page put before everything else is
    // created without a master instead of failing.
    if (index <= 0)
        return kInvalidUID;
    InterfacePtr<ISpread> previous = SpreadAt(spreads, index - 1);
    if (!previous)
        return std::nullopt;
    return MasterOfPage(previous.get(), previous->CountPages() - 1);
}

// A page counts as a master's page when it does not lie in a document spread. Without the utility
// the answer is false, so the page is treated as a document page.
bool IsMasterPage(const UIDRef& page)
{
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    return structure && !structure->IsInDocumentSpread(page.GetUID(), page.GetDataBase());
}

/// The master that the page, or its copy, shows once it lies on another spread: a copy of a
/// master's page is a page that shows that master, anything else keeps the master it has.
UID MasterShownAfter(const UIDRef& page, bool copied)
{
    if (copied && IsMasterPage(page)) {
        InterfacePtr<IHierarchy> node(page);
        return node ? node->GetOwningSpreadUID() : kInvalidUID;
    }
    InterfacePtr<IPageMasterInfo> info(page);
    // A page without master information gives kInvalidUID, for which MasterChain is empty, so it
    // can never be found to make a master show itself.
    return info ? info->GetMasterSpreadUID() : kInvalidUID;
}

/// The masters that a page showing master shows in turn, master first; none for kInvalidUID.
UIDList MasterChain(IDataBase* db, UID master)
{
    // The chain also stays empty when a utility or the master list is not there. Callers only walk
    // it or ask whether it contains a spread, so empty reads as no.
    InterfacePtr<IMasterSpreadUtils> utils = QueryUtils<IMasterSpreadUtils>();
    InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID());
    UIDList chain(db);
    if (utils && masters && master != kInvalidUID)
        utils->CollectMasterSpreads(masters.get(), master, &chain);
    return chain;
}

/// Whether a page of source that shows master would make the master spread into show itself
/// once it, or its copy, lies there. A copy in another document shows the masters there of the
/// same names, where there are such.
bool WouldShowItself(IDataBase* source, UID master, const UIDRef& into)
{
    IDataBase* db = into.GetDataBase();
    // For example, when master B shows master A, the chain of B is B, A. A page showing B may then
    // lie on neither A nor B, since each is in the chain.
    if (source == db)
        return MasterChain(db, master).Contains(into.GetUID());
    InterfacePtr<IDocMasterSpreads> masters(db, db->GetRootUID());
    // Each master of the source chain is looked up, not just the first, because a name lower in
    // the chain may exist in the destination when the first does not. The destination's own chain
    // is then followed, as a master of the same name may show different masters there.
    for (UID m : MasterChain(source, master)) {
        InterfacePtr<IMasterSpreadNaming> naming(source, m);
        const UID there = naming && masters
            ? masters->FindMasterByName(naming->GetPrefix(), naming->GetBaseName())
            : kInvalidUID;
        if (there != kInvalidUID && MasterChain(db, there).Contains(into.GetUID()))
            return true;
    }
    return false;
}

// Keeps the order of the targets, so that entry i belongs to target i. The list has one database,
// so the targets must all lie in db.
UIDList UIDsOf(const ScriptList& targets, IDataBase* db)
{
    UIDList pages(db);
    for (const InterfacePtr<IScript>& t : targets)
        pages.Append(::GetUID(t.get()));
    return pages;
}

// Works in two stages: the location is resolved to a spread, a position and a master, then one
// command makes the page and a second assigns the master.
ErrorCode CreatePages(IScriptRequestData* request, IScript* target)
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    if (!utils)
        return kGenericFailure;
    ScriptID location;
    InterfacePtr<IScript> reference;
    if (ErrorCode error = utils->ParseCreateLocation(target, request, Code::kPageType, location, reference);
        error != kNoError)
        return error;

    InterfacePtr<ISpread> spread;
    // Starts out as the end of the spread; only the branches that insert in front of an existing
    // page change it.
    int32 position = -1;
    std::optional<UID> master;
    // A location the script did not give is treated like the end, since only kBeginning is told
    // apart below.
    if (location == Where::kUnknown || location == Where::kBeginning || location == Where::kEnd) {
        // Without a reference, beginning and end refer to the object the method was called on.
        IScript* examined = reference ? reference.get() : target;
        InterfacePtr<ISpreadList> spreads(QueryOwner(examined, request));
        if (!spreads)
            return kGenericFailure;
        const ScriptID type = examined->GetObjectTypeID();
        // Stays 0 for a master spread, so that MasterBefore answers no master for a page at its
        // beginning.
        int32 index = 0;
        if (type == Code::kSpreadType) {
            spread = InterfacePtr<ISpread>(examined);
            index = spreads->FindSpreadIndexOf(spread.get());
        } else if (type == Code::kMasterSpreadType) {
            spread = InterfacePtr<ISpread>(examined);
        } else if (type == Code::kDocumentType) {
            index = location == Where::kBeginning ? 0 : spreads->CountSpreads() - 1;
            spread = SpreadAt(spreads.get(), index);
        } else
            return ReportParameter(request, Code::kReferenceObject, kScriptBadParameterError);
        if (!spread)
            return kGenericFailure;
        // The new page takes the master of the page it follows. At the beginning of a spread that
        // is the last page of the spread before, at the end the last page of the spread itself.
        if (location == Where::kBeginning) {
            position = 0;
            master = MasterBefore(spreads.get(), index);
        } else
            master = MasterOfPage(spread.get(), spread->CountPages() - 1);
    } else if (location == Where::kBefore || location == Where::kAfter) {
        const ScriptID type = reference->GetObjectTypeID();
        if (type != Code::kPageType && type != Code::kSpreadType && type != Code::kMasterSpreadType)
            return ReportParameter(request, Code::kReferenceObject, kScriptBadParameterError);
        InterfacePtr<ISpreadList> spreads(QueryOwner(reference.get(), request));
        spread = QueryOwningSpread(reference.get(), request);
        if (!spreads || !spread || spread->CountPages() == 0)
            return kGenericFailure;
        // A spread that the list does not hold has a negative index; raised to 0, it makes
        // MasterBefore answer no master.
        const int32 index = std::max(spreads->FindSpreadIndexOf(spread.get()), int32(0));
        const int32 last = spread->CountPages() - 1;
        // k is the page to insert next to: the reference itself, or for a spread its first page
        // when inserting before and its last when inserting after.
        const int32 k = type == Code::kPageType ? spread->FindPageIndex(::GetUID(reference.get()))
            : location == Where::kBefore        ? 0
                                                : last;
        if (k < 0)
            return kGenericFailure;
        // In a spread of three pages, before page 1 gives position 1 and the master of page 0;
        // after page 1 gives position 2 and the master of page 1; after page 2 gives -1, the end,
        // and the master of page 2.
        if (location == Where::kBefore) {
            position = k;
            master = k > 0 ? MasterOfPage(spread.get(), k - 1) : MasterBefore(spreads.get(), index);
        } else {
            position = k < last ? k + 1 : -1;
            master = MasterOfPage(spread.get(), k);
        }
    } else
        return kGenericFailure;
    // Only a missing answer stops here; kInvalidUID passes and means that the page gets no master.
    if (!master)
        return kGenericFailure;

    InterfacePtr<IIslandSpreadData> island(spread);
    InterfacePtr<ICommand> newPage(CmdUtils::CreateCommand(kNewPageCmdBoss));
    IPageCmdData* data = CmdUtils::DataOf<IPageCmdData>(newPage.get());
    IBoolData* shift = CmdUtils::DataOf<IBoolData>(newPage.get());
    if (!island || !data || !shift)
        return kGenericFailure;
    IDataBase* db = ::GetDataBase(spread.get());
    data->Set(::GetUIDRef(spread.get()), 1, position, nullptr, nullptr, kVokPageSizeNeighbor);
    // The flag is off for an island spread and on for any other.
    shift->Set(island->Get() ? kFalse : kTrue);
    // The page is made with no master at first; the master found above is assigned by the second
    // command, once the page exists.
    if (auto* none = CmdUtils::DataOf<IApplyMasterCmdData>(newPage.get()))
        none->Set(UIDRef(db, kInvalidUID), IApplyMasterCmdData::kApplyMasterOption);

    return InSequence([&]() -> ErrorCode {
        if (ErrorCode error = CmdUtils::ProcessCommand(newPage.get()); error != kNoError)
            return error;
        // Once processed, the command's item list holds the page it made, and the steps below take
        // the page from there.
        const UIDList& made = newPage->GetItemList();
        InterfacePtr<IScript> page
            = made.IsEmpty() ? InterfacePtr<IScript>() : InterfacePtr<IScript>(made.GetRef(0));
        if (!page)
            return kGenericFailure;
        InterfacePtr<ICommand> assign(CmdUtils::CreateCommand(kAssignMasterCmdBoss));
        IApplyMasterCmdData* masterData = CmdUtils::DataOf<IApplyMasterCmdData>(assign.get());
        if (!masterData)
            return kGenericFailure;
        // The master may be kInvalidUID here, which assigns none.
        masterData->Set(UIDRef(db, *master), IApplyMasterCmdData::kApplyMasterOption);
        assign->SetItemList(UIDList(made.GetRef(0)));
        if (ErrorCode error = CmdUtils::ProcessCommand(assign.get()); error != kNoError)
            return error;
        ScriptData value;
        value.SetObject(page);
        // The result is added before the window is dealt with, so that a document without a front
        // view still answers the new page.
        request->AddReturnValue(target, ScriptMethod::kCreate, value);
        // A window open on the document shows the new page.
        InterfacePtr<ILayoutControl> view = QueryFrontLayoutView(db);
        // Having no view to show the page in is not an error, as the page is already made and its
        // master assigned.
        if (!view)
            return kNoError;
        InterfacePtr<ICommand> show(CmdUtils::CreateCommand(kSetPageCmdBoss));
        auto* at = CmdUtils::DataOf<ITargetRefData>(show.get());
        auto* in = CmdUtils::DataOf<IObjectRefData>(show.get());
        InterfacePtr<IHierarchy> node(made.GetRef(0));
        InterfacePtr<IScript> owner = QueryOwner(page.get(), request);
        if (!at || !in || !node || !owner)
            return kGenericFailure;
        // The spread is read from the page rather than taken from the variable above, so it is
        // right even if the insertion left the page on another spread.
        show->SetItemList(UIDList(UIDRef(db, node->GetOwningSpreadUID())));
        at->Set(made.GetRef(0));
        in->Set(::GetUIDRef(owner.get()), view.get());
        return CmdUtils::ProcessCommand(show.get());
    });
}

/// Refuses to delete every spread of the document (or every master spread, for master
/// pages).
ErrorCode DeletePages(IScriptRequestData* request, const ScriptList& targets)
{
    // The first target's database stands for the whole list, so the caller must pass targets of
    // one document and at least one of them.
    IDataBase* db = targets.front()->GetDataBase(request->GetContext());
    InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
    InterfacePtr<IPageItemListUtils> lists = QueryUtils<IPageItemListUtils>();
    if (!document || !lists)
        return kGenericFailure;
    const UIDList pages = UIDsOf(targets, db);
    // Picks out the spreads that would lose all their pages and so go with them.
    const UIDList derived = lists->FilterTargets(pages, IPageItemListUtils::kSpreadsWithAllPages);
    int32 count = 0;
    // The first page decides whether the list is measured against the master spreads or the
    // document spreads.
    if (IsMasterPage(pages.GetRef(0))) {
        InterfacePtr<IDocMasterSpreads> masters(document);
        count = masters ? masters->CountMasterSpreads() : 0;
    } else {
        InterfacePtr<ISpreadList> spreads(document);
        count = spreads ? spreads->CountSpreads() : 0;
    }
    // With two spreads, deleting all the pages of both derives 2, which equals the count and is
    // refused; deleting all the pages of only one derives 1 and goes ahead.
    if (count == derived.Length())
        return kCantDeleteEveryPageError;
    return RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(pages); });
}

/// Where a moved page lands: a spread and a position in it (-1 the end).
struct Landing {
    InterfacePtr<ISpread> spread;
    int32 position = -1;
};

/// The landing of the first page: before or after the reference, or at the beginning or end.
ErrorCode FindLanding(
    IScriptRequestData* request, ScriptID location, IScript* reference, IScript* first, Landing& out)
{
    const ScriptID type = reference->GetObjectTypeID();
    if (location == Where::kBefore || location == Where::kAfter) {
        // A master spread is no reference for before or after, though its pages are. Newer scripts
        // are told which parameter is wrong, older ones get the general failure they know.
        if (type != Code::kPageType && type != Code::kSpreadType) {
            if (request->GetContext().GetVersion() >= ScriptInfo::kTov5ScriptVersion)
                return ReportParameter(request, Code::kReferenceObject, kScriptBadParameterError);
            return kGenericFailure;
        }
        out.spread = QueryOwningSpread(reference, request);
        if (!out.spread)
            return kGenericFailure;
        // Before or after a spread means inside it, ahead of its first page or behind its last,
        // not between two spreads.
        if (type == Code::kSpreadType)
            out.position = location == Where::kBefore ? 0 : -1;
        else {
            const int32 k = out.spread->FindPageIndex(::GetUID(reference));
            if (k < 0)
                return kGenericFailure;
            // In a spread of two pages, after page 0 gives position 1; after page 1 would give 2,
            // which is not below the count, and so becomes -1, the end.
            out.position = location == Where::kBefore ? k : k + 1 < out.spread->CountPages() ? k + 1 : -1;
        }
        return kNoError;
    }
    if (location != Where::kBeginning && location != Where::kEnd)
        return kGenericFailure;
    // For beginning and end, a page given as the reference stands for its whole spread, and a
    // document for its first or last spread.
    out.position = location == Where::kBeginning ? 0 : -1;
    if (!reference || type == Code::kPageType)
        out.spread = QueryOwningSpread(reference ? reference : first, request);
    else if (type == Code::kSpreadType || type == Code::kMasterSpreadType)
        out.spread = InterfacePtr<ISpread>(reference);
    else if (type == Code::kDocumentType) {
        InterfacePtr<ISpreadList> spreads(reference);
        if (!spreads || spreads->CountSpreads() == 0)
            return kGenericFailure;
        out.spread = SpreadAt(spreads.get(), location == Where::kBeginning ? 0 : spreads->CountSpreads() - 1);
    } else
        return ReportParameter(request, Code::kReferenceObject, kScriptBadParameterError);
    return out.spread ? kNoError : kGenericFailure;
}

// Checks the whole request first, then copies if needed, lands the pages one by one, reshapes the
// spreads and returns the results. The targets must not be empty.
ErrorCode MoveOrDuplicatePages(IScriptRequestData* request, const ScriptList& targets, ScriptID method)
{
    IScript* first = targets.front().get();
    IDataBase* db = first->GetDataBase(request->GetContext());
    InterfacePtr<IDocumentNode> document(db ? QueryDocumentNode(db) : nullptr);
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    if (!document || !utils)
        return kScriptMissingObjectError;
    // The pages are copied, moved and deleted as one list of one document.
    for (const InterfacePtr<IScript>& target : targets)
        if (target->GetDataBase(request->GetContext()) != db) {
            request->ReportError(kScriptBadParameterError, method,
                "the pages of one request lie in one document: move or duplicate those of each document "
                "by themselves");
            return kScriptBadParameterError;
        }
    // These are the values the parsing starts from: the end of the document that holds the pages.
    ScriptID location = Where::kEnd;
    InterfacePtr<IScript> reference(document, IScript::kIID);
    if (ErrorCode error = utils->ParseMoveLocation(request, location, reference); error != kNoError)
        return error;
    if (!reference)
        return kScriptMissingObjectError;

    Landing landing;
    if (ErrorCode error = FindLanding(request, location, reference.get(), first, landing); error != kNoError)
        return error;
    if (landing.position > landing.spread->CountPages())
        return kGenericFailure;

    int32 side = kBindingSideDefault;
    ScriptData bindingValue;
    ScriptID binding;
    // A side given is left or right; anything else is refused rather than taken as no side.
    if (request->GetRequestValue(Code::kBindingParameter, bindingValue) == kNoError) {
        if (bindingValue.GetEnumeration(binding) != kNoError
            || (binding != Code::kLeftBinding && binding != Code::kRightBinding)) {
            request->ReportError(
                kScriptBadParameterError, Code::kBindingParameter, "give one of left, right");
            return kScriptBadParameterError;
        }
        // Left is passed as 0 and right as -2, both distinct from the -1 that stands when the
        // script gives no side.
        side = binding == Code::kLeftBinding ? 0 : -2;
    }

    // The landing spread decides the destination, which need not be the document the pages come
    // from.
    IDataBase* destination = ::GetDataBase(landing.spread.get());
    const bool sameDocument = destination == db;
    // A page cannot change documents in place, so a move to another one counts as copying here,
    // and the originals are deleted near the end of the sequence.
    const bool copies = method == ScriptMethod::kDuplicate || !sameDocument;
    // Older scripts get no placement records; LandPage is told so through its last argument, which
    // is then kTrue.
    const bool recordsPlacements = request->GetContext().GetVersion() >= ScriptInfo::kTov4ScriptVersion;
    const UIDList pages = UIDsOf(targets, db);
    // The copy of a master's page is a page that shows that master, which only its own
    // document has.
    if (!sameDocument)
        for (int32 i = 0; i < pages.Length(); ++i)
            if (IsMasterPage(pages.GetRef(i))) {
                request->ReportError(kScriptBadParameterError, method,
                    "give a reference in the document of the master's pages, or duplicate the whole master "
                    "into the other document");
                return kScriptBadParameterError;
            }

    // A master's page stays among the masters: set down on a document spread it would be a
    // page that shows no master, and a master of one page would go with it. A page set down on
    // a master must not make that master show itself.
    const bool intoMaster
        = bool(InterfacePtr<IMasterSpreadNaming>(landing.spread.get(), IMasterSpreadNaming::kIID));
    for (int32 i = 0; i < pages.Length(); ++i) {
        if (!copies && !intoMaster && IsMasterPage(pages.GetRef(i))) {
            request->ReportError(kScriptBadParameterError, method,
                "a master's page moves only among the masters: give a master or a master's page as the "
                "reference, or duplicate the page for a page that shows its master");
            return kScriptBadParameterError;
        }
        // This holds for copies as well as moves, but the master tested differs: duplicating a
        // page of master B onto B is refused, because the copy would show B, while moving that
        // page tests the master it already has.
        if (intoMaster
            && WouldShowItself(
                db, MasterShownAfter(pages.GetRef(i), copies), ::GetUIDRef(landing.spread.get()))) {
            request->ReportError(kScriptBadParameterError, method,
                "it would make the master show itself: give a master that the page's master does not "
                "show, or take the page's master off first");
            return kScriptBadParameterError;
        }
    }

    InterfacePtr<ISpreadUtils> spreadUtils = QueryUtils<ISpreadUtils>();
    InterfacePtr<ISpreadList> destinationSpreads(destination, destination->GetRootUID());
    // Lives outside the sequence so that the records can be released below whichever way the
    // sequence ends.
    PagePlacementList records;
    const ErrorCode result = InSequence([&]() -> ErrorCode {
        // A move within the document works on the pages themselves; otherwise the list is replaced
        // by the copies, and all later steps treat both alike.
        UIDList moved = pages;
        if (copies) {
            InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kCreatePageFromPageCmdBoss));
            IObjectRefData* into = CmdUtils::DataOf<IObjectRefData>(copy.get());
            InterfacePtr<IPageItemListUtils> lists = QueryUtils<IPageItemListUtils>();
            if (!into || !lists)
                return kGenericFailure;
            copy->SetItemList(pages);
            // The copies are made in the destination document as a whole, not on the landing
            // spread; the landing loop below takes them there.
            into->Set(UIDRef(destination, destination->GetRootUID()), nullptr);
            if (ErrorCode error = CmdUtils::ProcessCommand(copy.get()); error != kNoError)
                return error;
            if (copy->GetItemList().IsEmpty())
                return kGenericFailure;
            moved = lists->ListItems(copy->GetItemList());
        }
        // The results are paired with the targets by index, so a copy that yields fewer or more
        // pages than asked for cannot go on.
        if (moved.Length() != pages.Length())
            return kGenericFailure;
        // The first spread whose pages can move.
        int32 from = destinationSpreads ? destinationSpreads->FindSpreadIndexOf(landing.spread.get()) : 0;
        // The landing spread and the spreads the pages come from all count: landing on spread 4
        // with pages from spreads 2 and 6 gives 2.
        for (int32 i = 0; destinationSpreads && i < moved.Length(); ++i)
            if (InterfacePtr<ISpread> spread = QuerySpreadOfPage(moved.GetRef(i)))
                if (const int32 index = destinationSpreads->FindSpreadIndexOf(spread.get()); index >= 0)
                    from = std::min(from, index);
        // A landing spread outside the list, such as a master spread, has a negative index and
        // makes the recording start at the first spread.
        from = std::max(from, int32(0));
        // One record of every page that may change sides, taken once: the move commands
        // below leave the items where they are, so that nothing is shifted twice.
        if (recordsPlacements && spreadUtils && destinationSpreads)
            spreadUtils->RecordPagePlacements(from, destinationSpreads.get(), records);
        // The items that reach past their pages' edges go where their pages go.
        const std::vector<ItemPastPageEdge> pastEdges = RecordItemsPastPageEdges(destination, from);
        // Every page goes to the same position: before a reference or at the beginning the last
        // page goes first, so that the pages keep their order there; elsewhere the first goes
        // first. A page taken from before the position within the same spread leaves a gap there.
        int32 position = landing.position;
        // With pages 0 to 3 in a spread, moving page 1 before page 3 starts with position 3. Once
        // page 1 is out, the old page 3 is at index 2, so the position must be 2. Positions 0 and
        // -1 are not affected by a gap.
        if (position > 0 && (location == Where::kBefore || location == Where::kAfter))
            if (InterfacePtr<ISpread> own = QuerySpreadOfPage(moved.GetRef(0));
                own && ::GetUID(own.get()) == ::GetUID(landing.spread.get())) {
                const int32 k = own->FindPageIndex(moved.GetRef(0).GetUID());
                if (k >= 0 && k < position)
                    --position;
            }
        const bool lastFirst = location == Where::kBefore || location == Where::kBeginning;
        UIDRef spreadRef = ::GetUIDRef(landing.spread.get());
        for (int32 n = 0; n < moved.Length(); ++n) {
            // Moving A and B before X at position 2 lands B there, then A at the same place,
            // giving A, B, X. At the end, A goes first and B behind it.
            const UIDRef page = moved.GetRef(lastFirst ? moved.Length() - 1 - n : n);
            const ErrorCode error
                = LandPage(page, spreadRef, position, side, recordsPlacements ? kFalse : kTrue);
            if (error != kNoError)
                return error;
            // A page that took a spread of its own at an end of the landing spread: the pages after
            // it join it at the same end, so that they keep the order they would have had there.
            if (InterfacePtr<ISpread> own = QuerySpreadOfPage(page);
                own && ::GetUID(own.get()) != spreadRef.GetUID()) {
                spreadRef = ::GetUIDRef(own.get());
                position = lastFirst ? 0 : -1;
            }
        }
        // The destination's spreads take their shape again around the moved pages.
        if (ErrorCode error = ReshuffleDocumentPages(destination, kInvalidUIDRef); error != kNoError)
            return error;
        // Comes after the reshuffle, since that can still change where the pages lie, and uses
        // what was recorded before any page landed.
        if (ErrorCode error = ReturnItemsToTheirPages(destination, pastEdges); error != kNoError)
            return error;
        // The originals go only after their copies have landed. DeletePages may still refuse, when
        // they make up every spread of their document, and its error then ends the move.
        if (method == ScriptMethod::kMove && !sameDocument)
            if (ErrorCode error = DeletePages(request, targets); error != kNoError)
                return error;
        // Each target answers the page at its own index. After a move to another document that is
        // the copy, as the original has been deleted.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            ScriptData value;
            value.SetObject(InterfacePtr<IScript>(moved.GetRef(int32(i))));
            request->AddReturnValue(targets[i].get(), method, value);
        }
        // Records are filled only through spreadUtils, so a list that is not empty also means the
        // pointer is set.
        if (!records.empty()) {
            spreadUtils->ApplyPagePlacements(records);
            // The call above hands back no error here, so a failure is read from the global error
            // code.
            if (ErrorCode error = ErrorUtils::VokGetGlobalErrorCode(); error != kNoError)
                return error;
        }
        return kNoError;
    });
    // Runs after success and failure alike, because the sequence can return early with records
    // already taken.
    if (spreadUtils)
        spreadUtils->ReleasePagePlacements(records);
    return result;
}

// Runs a command that needs nothing but the target in its item list.
ErrorCode RunSnapshotCommand(ClassID cls, IScript* target)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd)
        return kCommandNotCreatedError;
    cmd->SetItemList(UIDList(GetUIDRef(target)));
    return CmdUtils::ProcessCommand(cmd.get());
}

} // namespace

bool PageScriptAccess::HandleMethod(
    ScriptID method, IScriptRequestData* request, IScript* target, ErrorCode& out)
{
    // The single target is wrapped in a list so that deleting, moving and duplicating share the
    // code that handles several pages.
    const ScriptList one{InterfacePtr<IScript>(target, IScript::kIID)};
    if (method == ScriptMethod::kCreate)
        out = CreatePages(request, target);
    else if (method == Code::kTakeSnapshot)
        out = RunSnapshotCommand(kSnapshotLayoutCmdBoss, target);
    else if (method == Code::kDeleteSnapshot)
        out = RunSnapshotCommand(kDeleteLayoutSnapshotCmdBoss, target);
    else if (method == Code::kDeleteAllSnapshots)
        out = RunSnapshotCommand(kDeleteAllLayoutSnapshotsCmdBoss, target);
    else if (method == ScriptMethod::kDelete)
        out = DeletePages(request, one);
    else if (method == ScriptMethod::kMove || method == ScriptMethod::kDuplicate)
        out = MoveOrDuplicatePages(request, one, method);
    else
        return false;
    // True says only that the method was recognised; whether it worked is in out.
    return true;
}

bool PageScriptAccess::HandleMethodOnObjects(
    ScriptID method, IScriptRequestData* request, const ScriptList& targets, ErrorCode& out)
{
    // Older scripts, other methods and an empty list are left to the default handling. The empty
    // list must not go further, as the move takes the first target without asking.
    if (request->GetContext().GetVersion() < ScriptInfo::kTov5ScriptVersion
        || (method != ScriptMethod::kMove && method != ScriptMethod::kDuplicate) || targets.empty())
        return false;
    // All targets are checked before anything moves, so one missing or deleted target refuses the
    // whole request. The test for deletion is skipped during multi-property access.
    for (const InterfacePtr<IScript>& target : targets) {
        if (!target)
            out = kScriptMissingObjectError;
        else if (!request->GetContext().IsMultiPropertyAccess()
            && target->HasBeenDeleted(request->GetContext()))
            out = kScriptTargetDeletedError;
        else
            continue;
        request->ReportObjectsError(targets, method, out);
        // Answers true although it failed, so that the request does not fall back to handling the
        // targets one by one.
        return true;
    }
    out = MoveOrDuplicatePages(request, targets, method);
    // The pages are handled as one operation, so an error is reported against all the targets.
    if (out != kNoError)
        request->ReportObjectsError(targets, method, out);
    return true;
}
