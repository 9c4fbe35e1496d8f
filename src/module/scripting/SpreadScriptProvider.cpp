#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/SpreadScriptCmds.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/masters/MasterSpreadCmds.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/FrontLayoutView.h"
#include "module/scripting/PageStructureUpdate.h"
#include "module/scripting/ScriptRequestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

using ScriptSupport::AccessBoolean;
using ScriptSupport::Answer;
using ScriptSupport::InSequence;
using ScriptSupport::QueryOwner;
using ScriptSupport::ReportBadValue;
using ScriptSupport::ReportParameter;
using ScriptSupport::ReportReadOnly;
using ScriptSupport::RequestValue;

namespace Code = PageScriptCode;

/// The spreads or the master spreads of one document, behind one face.
class SpreadListBase {
public:
    virtual ~SpreadListBase() = default;
    virtual UID GetNthSpreadUID(int32 index) const = 0;
    virtual int32 GetSpreadCount() const = 0;
    /// -1 when absent.
    virtual int32 GetSpreadIndex(const IVokUnknown* spread) const = 0;
};

class SpreadListImpl final : public SpreadListBase {
public:
    explicit SpreadListImpl(const IScript* document)
        : fList(document)
    {
    }
    UID GetNthSpreadUID(int32 index) const override
    {
        return fList ? fList->GetSpreadUIDAt(index) : kInvalidUID;
    }
    int32 GetSpreadCount() const override { return fList ? fList->CountSpreads() : 0; }
    int32 GetSpreadIndex(const IVokUnknown* spread) const override
    {
        return fList ? fList->FindSpreadIndexOf(spread) : -1;
    }

private:
    InterfacePtr<ISpreadList> fList;
};

class MasterSpreadListImpl final : public SpreadListBase {
public:
    explicit MasterSpreadListImpl(const IScript* document)
        : fList(document)
    {
    }
    UID GetNthSpreadUID(int32 index) const override
    {
        return fList ? fList->GetMasterSpreadUIDAt(index) : kInvalidUID;
    }
    int32 GetSpreadCount() const override { return fList ? fList->CountMasterSpreads() : 0; }
    int32 GetSpreadIndex(const IVokUnknown* spread) const override
    {
        return fList ? fList->FindMasterSpreadIndexOf(spread) : -1;
    }

private:
    InterfacePtr<IDocMasterSpreads> fList;
};

/// The list that a's kind of spread lives in; b decides unless it is the document itself.
std::unique_ptr<SpreadListBase> MakeSpreadList(const IScriptRequestData* request, IScript* a, IScript* b)
{
    const ScriptID decidingType
        = b->GetObjectTypeID() == Code::kDocumentType ? a->GetObjectTypeID() : b->GetObjectTypeID();
    InterfacePtr<IScript> document = QueryOwner(b, request);
    if (decidingType == Code::kMasterSpreadType)
        return std::make_unique<MasterSpreadListImpl>(document.get());
    if (decidingType == Code::kSpreadType)
        return std::make_unique<SpreadListImpl>(document.get());
    return nullptr;
}

UIDList SpreadItemList(IScript* target)
{
    return UIDList(GetUIDRef(target));
}

} // namespace

/// The provider of spreads: the document's spreads as a collection, and the properties of a
/// spread or master spread, each set through a command.
class SpreadScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == Code::kBindingLocation)
            return AccessBindingLocation(property, request, target);
        if (property == Code::kIsland || property == Code::kAllowShuffle)
            return AccessIslandFlag(property, request, target);
        if (property == Code::kTransform)
            return AccessTransform(property, request, target);
        if (property == Code::kPageCount)
            return AccessPageCount(property, request, target);
        if (property == Code::kShowMasterItems)
            return AccessMasterFlag(property, request, target);
        if (property == ScriptProperty::kIndex)
            return AccessIndex(property, request, target);
        return RepresentScriptProvider::AccessProperty(property, request, target);
    }

    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        InterfacePtr<ISpreadList> spreads{parent};
        return spreads ? spreads->CountSpreads() : 0;
    }

    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        InterfacePtr<ISpreadList> spreads{parent};
        IDataBase* db = parent->GetDataBase(request->GetContext());
        const UID uid = spreads ? spreads->GetSpreadUIDAt(n) : kInvalidUID;
        if (db && uid != kInvalidUID)
            if (InterfacePtr<IScript> object{db, uid})
                out.push_back(std::move(object));
        return kNoError;
    }

    /// The spread's position in the document's spread list, from the index base.
    ErrorCode AccessIndex(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (!request->IsGetAccess())
            return ReportReadOnly(request, property);
        InterfacePtr<ISpreadList> spreads{QueryOwner(target, request)};
        if (!spreads)
            return kGenericFailure;
        ScriptData value;
        value.SetInt32(spreads->FindSpreadIndex(::GetUID(target)) + IndexBase(request));
        Answer(request, target, property, value);
        return kNoError;
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        if (method == ScriptMethod::kCreate)
            return CreateSpreads(request, target);
        if (method == ScriptMethod::kDelete)
            return DeleteSpreads(request, target);
        if (method == ScriptMethod::kDuplicate || method == ScriptMethod::kMove)
            return MoveOrDuplicateSpreads(request, {InterfacePtr<IScript>(target, IScript::kIID)}, method);
        return RepresentScriptProvider::HandleMethod(method, request, target);
    }

    /// The spread's index in its own list (spreads or master spreads); 0 without a list.
    static int32 GetSpreadScriptIndex(const IScriptRequestData* request, IScript* spread)
    {
        std::unique_ptr<SpreadListBase> list = MakeSpreadList(request, spread, spread);
        return list ? list->GetSpreadIndex(InterfacePtr<IGeometry>(spread).get()) : 0;
    }

private:
    /// A new spread before or after a spread, or at the beginning or end of a document; it
    /// shows the master of its neighbour's first page (none at the beginning).
    ErrorCode CreateSpreads(IScriptRequestData* request, IScript* parent)
    {
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        if (!utils)
            return kGenericFailure;
        ScriptID location;
        InterfacePtr<IScript> reference;
        if (ErrorCode error
            = utils->ParseCreateLocation(parent, request, Code::kSpreadType, location, reference);
            error != kNoError)
            return error;
        InterfacePtr<IScript> document;
        int32 position = 0;
        const bool relative = location == ScriptLocation::kAfter || location == ScriptLocation::kBefore;
        if (relative) {
            if (reference->GetObjectTypeID() != Code::kSpreadType)
                return ReportParameter(request, Code::kReferenceObject, kScriptBadParameterError);
            document = QueryOwner(reference.get(), request);
        } else if (!reference)
            document = QueryOwner(parent, request);
        else if (InterfacePtr<IDocumentNode> node{reference})
            document = InterfacePtr<IScript>(reference);
        InterfacePtr<ISpreadList> spreads{document};
        if (!spreads)
            return kGenericFailure;
        if (relative)
            position = spreads->FindSpreadIndex(::GetUID(reference.get()))
                + (location == ScriptLocation::kAfter ? 1 : 0);
        else
            position = location == ScriptLocation::kBeginning ? 0 : spreads->CountSpreads();
        IDataBase* db = ::GetDataBase(spreads.get());
        UIDRef master(nullptr, kInvalidUID);
        if (position > 0) {
            const int32 neighbour = position == spreads->CountSpreads() - 1 ? position : position - 1;
            InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(neighbour));
            InterfacePtr<IPageMasterInfo> info = spread
                ? InterfacePtr<IPageMasterInfo>(db, spread->GetPageUIDAt(0))
                : InterfacePtr<IPageMasterInfo>();
            if (!info)
                return kGenericFailure;
            master = UIDRef(db, info->GetMasterSpreadUID());
        }
        return InSequence([&]() -> ErrorCode {
            InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
            auto* data = CmdUtils::DataOf<INewSpreadCmdData>(cmd.get());
            auto* masterData = CmdUtils::DataOf<IApplyMasterCmdData>(cmd.get());
            if (!data || !masterData)
                return kGenericFailure;
            data->Set(GetUIDRef(document.get()), 1, position, 0, -1, nullptr, nullptr, nullptr,
                kVokPageSizeNeighbor);
            masterData->Set(master, IApplyMasterCmdData::kApplyMasterOption);
            if (ErrorCode error = CmdUtils::ProcessCommand(cmd.get()); error != kNoError)
                return error;
            const UIDList& made = cmd->GetItemList();
            InterfacePtr<ISpread> spread
                = made.IsEmpty() ? InterfacePtr<ISpread>() : InterfacePtr<ISpread>(made.GetRef(0));
            if (!spread || spread->CountPages() == 0)
                return kGenericFailure;
            const UID firstPage = spread->GetPageUIDAt(0);
            // From the spread before the new one, the spreads take their shape again.
            if (request->GetContext().GetVersion() >= ScriptInfo::kTov4ScriptVersion) {
                const int32 before = std::max(spreads->FindSpreadIndex(::GetUID(spread.get())) - 1, int32(0));
                if (ErrorCode error = ReshuffleDocumentPages(db, UIDRef(db, spreads->GetSpreadUIDAt(before)));
                    error != kNoError)
                    return error;
            }
            // The page may have been shuffled into another spread: hand back the one it is on.
            InterfacePtr<IHierarchy> page(db, firstPage);
            const UID holder = page ? page->GetOwningSpreadUID() : kInvalidUID;
            InterfacePtr<IScript> result
                = holder != kInvalidUID ? InterfacePtr<IScript>(db, holder) : InterfacePtr<IScript>();
            if (!result)
                return kGenericFailure;
            if (ErrorCode error = ShowSpread(UIDRef(db, holder), GetUIDRef(document.get()));
                error != kNoError)
                return error;
            ScriptData value;
            value.SetObject(result);
            Answer(request, parent, ScriptMethod::kCreate, value);
            return kNoError;
        });
    }

    /// A window open on the document shows the spread and scrolls to its middle.
    static ErrorCode ShowSpread(const UIDRef& spread, const UIDRef& document)
    {
        InterfacePtr<ILayoutControl> view = QueryFrontLayoutView(spread.GetDataBase());
        if (!view)
            return kNoError;
        InterfacePtr<ICommand> show(CmdUtils::CreateCommand(kSetSpreadCmdBoss));
        auto* in = CmdUtils::DataOf<IObjectRefData>(show.get());
        if (!in)
            return kGenericFailure;
        show->SetItemList(UIDList(spread));
        in->Set(document, view.get());
        if (ErrorCode error = CmdUtils::ProcessCommand(show.get()); error != kNoError)
            return error;
        InterfacePtr<IViewCommandData> viewData(view, IViewCommandData::kIID);
        InterfacePtr<ILayoutWindowUtils> windows = QueryUtils<ILayoutWindowUtils>();
        InterfacePtr<IGeometry> geometry(spread);
        if (!spread.ExistsInDB() || !viewData || !windows || !geometry)
            return kGenericFailure;
        InterfacePtr<ICommand> scroll(
            windows->CreateViewItemCommand(viewData.get(), geometry.get(), IViewScroller::kScrollToCenter));
        return scroll ? CmdUtils::ProcessCommand(scroll.get()) : kGenericFailure;
    }

    /// A master spread goes through the master deletion; a document keeps its last spread.
    ErrorCode DeleteSpreads(IScriptRequestData* request, IScript* target)
    {
        if (target->GetObjectTypeID() == Code::kMasterSpreadType)
            return RunCommand(
                kDeleteMasterSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(SpreadItemList(target)); });
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<ISpreadList> spreads
            = db ? InterfacePtr<ISpreadList>(db, db->GetRootUID()) : InterfacePtr<ISpreadList>();
        if (!spreads)
            return kGenericFailure;
        if (spreads->CountSpreads() == 1)
            return kCantDeleteLastSpreadError;
        return RunCommand(
            kDeleteSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(SpreadItemList(target)); });
    }

    /// The spreads moved out of their documents, those of one document in one deletion so that
    /// no page is shared out onto a spread still to be deleted; a document keeps a spread.
    ErrorCode DeleteMovedSpreads(IScriptRequestData* request, const std::vector<InterfacePtr<IScript>>& moved)
    {
        std::vector<UIDList> spreads;
        for (const InterfacePtr<IScript>& target : moved) {
            if (target->GetObjectTypeID() == Code::kMasterSpreadType) {
                if (ErrorCode error = DeleteSpreads(request, target.get()); error != kNoError)
                    return error;
                continue;
            }
            IDataBase* db = target->GetDataBase(request->GetContext());
            auto list = std::find_if(
                spreads.begin(), spreads.end(), [&](const UIDList& l) { return l.GetDataBase() == db; });
            if (list == spreads.end())
                list = spreads.insert(spreads.end(), UIDList(db));
            list->Append(::GetUID(target.get()));
        }
        for (const UIDList& list : spreads) {
            IDataBase* db = list.GetDataBase();
            InterfacePtr<ISpreadList> all
                = db ? InterfacePtr<ISpreadList>(db, db->GetRootUID()) : InterfacePtr<ISpreadList>();
            if (!all)
                return kGenericFailure;
            if (all->CountSpreads() <= list.Length())
                return kCantDeleteLastSpreadError;
            if (ErrorCode error
                = RunCommand(kDeleteSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(list); });
                error != kNoError)
                return error;
        }
        return kNoError;
    }

    /// The command that copies a spread or master spread of the source's type next to an
    /// object of the reference's type; nullptr for a pair that has none.
    static ICommand* CreateDuplicateCommand(const IScriptRequestData*, IScript* source, IScript* reference)
    {
        const ScriptID from = source->GetObjectTypeID(), to = reference->GetObjectTypeID();
        ClassID cls = kInvalidClass;
        if (from == Code::kSpreadType && to == Code::kMasterSpreadType)
            cls = kCreateMasterFromSpreadCmdBoss;
        else if (from == Code::kSpreadType && (to == Code::kSpreadType || to == Code::kDocumentType))
            cls = kCreateSpreadFromSpreadCmdBoss;
        else if (from == Code::kMasterSpreadType
            && (to == Code::kMasterSpreadType || to == Code::kDocumentType))
            cls = kCreateMasterSpreadCmdBoss;
        return cls != kInvalidClass ? CmdUtils::CreateCommand(cls) : nullptr;
    }

    /// The command that moves the object within its list of spreads or of master spreads.
    static ICommand* CreateMoveCommand(const IScriptRequestData*, IScript* object)
    {
        return CmdUtils::CreateCommand(object->GetObjectTypeID() == Code::kMasterSpreadType
                ? kMoveMasterSpreadCmdBoss
                : kMoveSpreadCmdBoss);
    }

    /// The object as the item list of a copy: a spread or a master spread, nothing else.
    static ErrorCode GetSourceItems(const IScriptRequestData*, IScript* object, UIDList& items)
    {
        const ScriptID type = object->GetObjectTypeID();
        if (type == Code::kSpreadType) {
            if (InterfacePtr<ISpread> spread(object, ISpread::kIID); spread) {
                items = UIDList(GetUIDRef(spread.get()));
                return kNoError;
            }
        } else if (type == Code::kMasterSpreadType) {
            if (InterfacePtr<IMasterSpreadNaming> master(object, IMasterSpreadNaming::kIID); master) {
                items = UIDList(GetUIDRef(master.get()));
                return kNoError;
            }
        }
        return kScriptMissingObjectError;
    }

    /// The spread (or master spread) before which the object goes, kInvalidUID for the end,
    /// and the reference's index in its list; nullopt when the location gives none.
    static std::optional<std::pair<UIDRef, int32>> ComputeSpreadDestination(
        const IScriptRequestData* request, IScript* object, IScript* reference, ScriptID location)
    {
        std::unique_ptr<SpreadListBase> list = MakeSpreadList(request, object, reference);
        if (!list)
            return std::nullopt;
        IDataBase* db = reference->GetDataBase(request->GetContext());
        if (location == ScriptLocation::kAfter || location == ScriptLocation::kBefore) {
            InterfacePtr<IGeometry> geometry(reference);
            const int32 index = geometry ? list->GetSpreadIndex(geometry.get()) : -1;
            if (index < 0)
                return std::nullopt;
            if (location == ScriptLocation::kBefore)
                return std::pair{GetUIDRef(reference), index};
            return std::pair{UIDRef(db, list->GetNthSpreadUID(index + 1)), index};
        }
        if (location == ScriptLocation::kBeginning)
            return std::pair{UIDRef(db, list->GetNthSpreadUID(0)), int32(0)};
        if (location == ScriptLocation::kEnd)
            return std::pair{UIDRef(db, kInvalidUID), list->GetSpreadCount() - 1};
        return std::nullopt;
    }

    /// A spread or master spread placed by a move or duplicate, before the pages are shared out.
    struct PlacedSpread {
        InterfacePtr<IScript> target;
        /// The moved spread or the copy.
        InterfacePtr<IScript> object;
        /// Its first page: the spread that holds it once the pages are shared out is the one
        /// handed back.
        UIDRef firstPage;
    };

    /// What a request has done and what it does once every spread is placed: the documents
    /// whose pages are shared out again, in order, and the page placements recorded.
    struct Placing {
        std::vector<PlacedSpread> placed;
        /// Spreads moved into another document, deleted once every copy is made: a deletion
        /// shares the pages out again at once.
        std::vector<InterfacePtr<IScript>> deleted;
        std::vector<IDataBase*> reshuffled;
        PagePlacementList records;
        std::set<std::pair<IDataBase*, UID>> recorded;

        void Reshuffle(IDataBase* db)
        {
            if (std::find(reshuffled.begin(), reshuffled.end(), db) == reshuffled.end())
                reshuffled.push_back(db);
        }
        /// Records the pages from the first spread on, each page once: the first record of a
        /// page holds its side before the request changed anything.
        void Record(const ISpreadUtils& utils, int32 first, const ISpreadList* spreads)
        {
            PagePlacementList more;
            utils.RecordPagePlacements(std::max(first, int32(0)), spreads, more);
            for (std::unique_ptr<PagePlacement>& record : more)
                if (recorded.insert({record->page.GetDataBase(), record->page.GetUID()}).second)
                    records.push_back(std::move(record));
            utils.ReleasePagePlacements(more);
        }
    };

    /// Several spreads moved or duplicated by one request are all placed before the pages are
    /// shared out, so that each takes along the pages it held when asked.
    ErrorCode HandleMethodOnObjects(
        ScriptID method, IScriptRequestData* request, const ScriptList& targets) override
    {
        if ((method != ScriptMethod::kMove && method != ScriptMethod::kDuplicate) || targets.size() < 2)
            return RepresentScriptProvider::HandleMethodOnObjects(method, request, targets);
        for (auto at = targets.begin(); at != targets.end(); ++at) {
            const InterfacePtr<IScript>& target = *at;
            const ErrorCode error = !target                     ? kScriptMissingObjectError
                : target->HasBeenDeleted(request->GetContext()) ? kScriptTargetDeletedError
                                                                : kNoError;
            if (error != kNoError) {
                request->ReportObjectsError(targets, method, error);
                return error;
            }
            if (std::any_of(
                    targets.begin(), at, [&](const InterfacePtr<IScript>& t) { return t == target; })) {
                request->ReportError(kScriptBadParameterError, method, "name each spread once");
                return kScriptBadParameterError;
            }
        }
        const ErrorCode error = MoveOrDuplicateSpreads(request, targets, method);
        if (error != kNoError)
            request->ReportObjectsError(targets, method, error);
        return error;
    }

    /// Copies (for a duplicate or a move into another document) or moves each spread or master
    /// spread to the location, as one sequence; a failure takes everything back. Each target
    /// gets back the spread that holds the first page of its copy or of itself once the pages
    /// are shared out again (a master, the master itself).
    ErrorCode MoveOrDuplicateSpreads(IScriptRequestData* request, const ScriptList& targets, ScriptID method)
    {
        InterfacePtr<ISpreadUtils> spreadUtils = QueryUtils<ISpreadUtils>();
        Placing placing;
        const ErrorCode result = InSequence([&]() -> ErrorCode {
            for (const InterfacePtr<IScript>& target : targets)
                if (ErrorCode error = PlaceSpread(request, target.get(), method, spreadUtils.get(), placing);
                    error != kNoError)
                    return error;
            if (ErrorCode error = DeleteMovedSpreads(request, placing.deleted); error != kNoError)
                return error;
            for (IDataBase* db : placing.reshuffled)
                if (ErrorCode error = ReshuffleDocumentPages(db, kInvalidUIDRef); error != kNoError)
                    return error;
            if (!placing.records.empty()) {
                spreadUtils->ApplyPagePlacements(placing.records);
                if (ErrorCode error = ErrorUtils::VokGetGlobalErrorCode(); error != kNoError)
                    return error;
            }
            for (const PlacedSpread& placed : placing.placed) {
                InterfacePtr<IScript> answer = placed.object;
                if (placed.object->GetObjectTypeID() != Code::kMasterSpreadType) {
                    InterfacePtr<IHierarchy> page(placed.firstPage);
                    const UID holder = page ? page->GetOwningSpreadUID() : kInvalidUID;
                    answer = holder != kInvalidUID
                        ? InterfacePtr<IScript>(placed.firstPage.GetDataBase(), holder)
                        : InterfacePtr<IScript>();
                }
                if (!answer)
                    return kGenericFailure;
                ScriptData value;
                value.SetObject(answer);
                Answer(request, placed.target.get(), method, value);
            }
            return kNoError;
        });
        if (spreadUtils)
            spreadUtils->ReleasePagePlacements(placing.records);
        return result;
    }

    /// Refuses a reference of the other kind of spread where no command takes the object there.
    static ErrorCode ReportReferenceKind(IScriptRequestData* request, const char* detail)
    {
        request->ReportError(kScriptBadParameterError, ScriptLocation::kReferenceParameter, detail);
        return kScriptBadParameterError;
    }

    /// Copies or moves one spread or master to the request's location; the pages are shared out
    /// later, for the whole request.
    ErrorCode PlaceSpread(IScriptRequestData* request, IScript* target, ScriptID method,
        const ISpreadUtils* spreadUtils, Placing& placing)
    {
        InterfacePtr<IScript> source = QueryOwner(target, request);
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        if (!source || !utils)
            return kScriptMissingObjectError;
        ScriptID location = ScriptLocation::kEnd;
        InterfacePtr<IScript> reference = source;
        if (ErrorCode error = utils->ParseMoveLocation(request, location, reference); error != kNoError)
            return error;
        InterfacePtr<IScript> destination = QueryOwner(reference.get(), request);
        if (!destination)
            return kScriptMissingObjectError;
        const bool sameDocument = ::GetDataBase(destination.get()) == ::GetDataBase(source.get());
        const ScriptID targetType = target->GetObjectTypeID(), referenceType = reference->GetObjectTypeID();
        if (targetType == Code::kMasterSpreadType && referenceType == Code::kSpreadType)
            return ReportReferenceKind(
                request, "a master goes among the masters: give a master or a document");
        if (method == ScriptMethod::kMove && sameDocument && targetType == Code::kSpreadType
            && referenceType == Code::kMasterSpreadType)
            return ReportReferenceKind(request,
                "a spread moves among the spreads: give a spread or a document, or duplicate it to make a "
                "master");
        const bool masters
            = targetType == Code::kMasterSpreadType || referenceType == Code::kMasterSpreadType;
        const bool placements = request->GetContext().GetVersion() >= ScriptInfo::kTov4ScriptVersion;
        InterfacePtr<IScript> object(target, IScript::kIID);
        if (!object)
            return kGenericFailure;
        // Worked out before a copy is appended, so that "after the last" stays the end.
        const auto where = ComputeSpreadDestination(request, target, reference.get(), location);
        if (!where) {
            // A page, or an object that is no spread, master or document, gives no place.
            request->ReportError(kGenericFailure, ScriptLocation::kReferenceParameter,
                targetType == Code::kMasterSpreadType
                    ? "give a master to go before or after, or a master or a document to go to its "
                      "beginning or end"
                    : "give a spread or a master to go before or after, or a spread, a master or a "
                      "document to go to its beginning or end");
            return kGenericFailure;
        }
        if (method == ScriptMethod::kDuplicate || !sameDocument) {
            UIDList items;
            if (ErrorCode error = GetSourceItems(request, target, items); error != kNoError)
                return error;
            InterfacePtr<ICommand> copy(CreateDuplicateCommand(request, target, reference.get()));
            auto* into = CmdUtils::DataOf<IObjectRefData>(copy.get());
            if (!into)
                return kGenericFailure;
            copy->SetItemList(items);
            IDataBase* db = ::GetDataBase(destination.get());
            into->Set(UIDRef(db, db->GetRootUID()), nullptr);
            if (ErrorCode error = CmdUtils::ProcessCommand(copy.get()); error != kNoError)
                return error;
            const UIDList& made = copy->GetItemList();
            object = made.IsEmpty() ? InterfacePtr<IScript>() : InterfacePtr<IScript>(made.GetRef(0));
            if (!object)
                return kGenericFailure;
        }
        InterfacePtr<ISpread> objectSpread(object, ISpread::kIID);
        if (!objectSpread || objectSpread->CountPages() == 0)
            return kGenericFailure;
        const UIDRef firstPage(::GetDataBase(object.get()), objectSpread->GetPageUIDAt(0));
        InterfacePtr<ISpreadList> spreads{destination};
        if (placements && spreads && spreadUtils && object->GetObjectTypeID() != Code::kMasterSpreadType) {
            const int32 own = spreads->FindSpreadIndex(::GetUID(object.get()));
            placing.Record(
                *spreadUtils, own < 0 ? where->second : std::min(where->second, own), spreads.get());
        }
        // Before itself, or after the spread before it, the object stays where it is.
        if (((method == ScriptMethod::kMove && sameDocument) || where->first.GetUID() != kInvalidUID)
            && where->first.GetUID() != ::GetUID(object.get())) {
            InterfacePtr<ICommand> move(CreateMoveCommand(request, object.get()));
            auto* to = CmdUtils::DataOf<ITargetRefData>(move.get());
            if (!to)
                return kCommandNotCreatedError;
            move->SetItemList(SpreadItemList(object.get()));
            to->Set(where->first);
            if (ErrorCode moved = CmdUtils::ProcessCommand(move.get()); moved != kNoError)
                return moved;
        }
        if (!masters)
            placing.Reshuffle(::GetDataBase(destination.get()));
        if (method == ScriptMethod::kMove && !sameDocument) {
            placing.deleted.emplace_back(target, IScript::kIID);
            if (!masters)
                placing.Reshuffle(::GetDataBase(source.get()));
        }
        placing.placed.push_back({InterfacePtr<IScript>(target, IScript::kIID), object, firstPage});
        return kNoError;
    }

    ErrorCode AccessBindingLocation(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpreadBindingLocation> location{target};
        if (!location)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetInt32(location->Get());
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, property, error);
        int32 wanted = 0;
        if (error == kNoError)
            error = value.GetInt32(wanted);
        if (error != kNoError)
            return error;
        // 0 to the page count, or the two requests: -1 works it out from the pages' sides, -2
        // puts it after the last page. Other values would be clamped or stored as none.
        InterfacePtr<ISpread> spread{target};
        if (!spread)
            return kGenericFailure;
        if (wanted < kBindingLocationAtEnd || wanted > spread->CountPages()) {
            request->ReportError(kScriptBadValueError, property,
                "give 0 to " + std::to_string(spread->CountPages())
                    + ", -1 to work it out from the pages, or -2 for after the last page");
            return kScriptBadValueError;
        }
        if (wanted == location->Get())
            return kNoError;
        return RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(wanted);
        });
    }

    /// A spread's boolean property: as any other, but a request that neither gets nor sets it
    /// fails, as it does for every spread property.
    static ErrorCode AccessSpreadFlag(IScriptRequestData* request, IScript* target, ScriptID property,
        bool16 current, const std::function<ErrorCode(bool16 value)>& set)
    {
        if (!request->IsGetAccess() && !request->IsSetAccess())
            return kGenericFailure;
        return AccessBoolean(request, target, property, current, set);
    }

    /// Whether the spread is an island; allow_shuffle reads and sets the opposite.
    ErrorCode AccessIslandFlag(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpread> spread{target};
        InterfacePtr<IIslandSpreadData> island{target};
        if (!spread || !island)
            return kGenericFailure;
        const bool negated = property == Code::kAllowShuffle;
        const bool16 current = (island->Get() != kFalse) != negated ? kTrue : kFalse;
        return AccessSpreadFlag(request, target, property, current, [&](bool16 wanted) {
            if ((wanted != kFalse) == (current != kFalse))
                return kNoError;
            return RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(SpreadItemList(target));
                CmdUtils::DataOf<IBoolData>(&cmd)->Set((wanted != kFalse) != negated ? kTrue : kFalse);
            });
        });
    }

    /// Six finite numbers of a matrix that can be inverted; the spreads from this one on are
    /// restacked once the matrix is set.
    ErrorCode AccessTransform(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        const ErrorCode set = ScriptSupport::AccessTransform(property, request, target);
        // Master spreads are not stacked with the document's spreads: moving one moves no other.
        if (set != kNoError || !request->IsSetAccess()
            || target->GetObjectTypeID() == Code::kMasterSpreadType)
            return set;
        const int32 index = GetSpreadScriptIndex(request, target);
        return RunCommand(kAdjustSpreadTransformCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(SpreadItemList(target));
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(index);
        });
    }

    /// Pages leave from the end, the last first, or join after the last page; a spread keeps at
    /// least one page.
    ErrorCode AccessPageCount(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpread> spread{target};
        if (!spread)
            return kGenericFailure;
        if (request->IsGetAccess()) {
            ScriptData value;
            value.SetInt32(spread->CountPages());
            Answer(request, target, property, value);
            return kNoError;
        }
        if (!request->IsSetAccess())
            return kGenericFailure;
        ErrorCode error = kNoError;
        const ScriptData value = RequestValue(request, property, error);
        int32 wanted = 0;
        if (error == kNoError)
            error = value.GetInt32(wanted);
        if (error != kNoError)
            return error;
        if (wanted < 1)
            return ReportBadValue(request, property, value);
        const int32 current = spread->CountPages();
        if (wanted == current)
            return kNoError;
        ErrorCode result = kNoError;
        if (wanted < current) {
            UIDList pages(target->GetDataBase(request->GetContext()));
            for (int32 i = current - 1; i >= wanted; --i)
                pages.Append(spread->GetPageUIDAt(i));
            result = RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(pages);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
            });
        } else {
            result = RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                    GetUIDRef(target), wanted - current, -1, nullptr, nullptr, kVokPageSizeNeighbor);
                CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                    UIDRef(nullptr, kInvalidUID), IApplyMasterCmdData::kApplyMasterOption);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
                CmdUtils::DataOf<IBindingSideData>(&cmd)->Set(-1);
            });
        }
        if (target->GetObjectTypeID() == Code::kMasterSpreadType) {
            IDataBase* db = ::GetDataBase(target);
            if (InterfacePtr<IDocumentItemNotifier> notifier{db, db->GetRootUID()})
                notifier->NoteObject(spread.get(), M2MMessageID{kNewPageColumnsMessage});
        }
        return result;
    }

    ErrorCode AccessMasterFlag(ScriptID property, IScriptRequestData* request, IScript* target)
    {
        InterfacePtr<ISpread> spread{target};
        InterfacePtr<IBoolData> flag(target, IID_ISPREADMASTERFLAGDATA);
        if (!spread || !flag)
            return kGenericFailure;
        return AccessSpreadFlag(request, target, property, flag->Get(), [&](bool16 wanted) {
            return RunCommand(kSetSpreadMasterFlagCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(SpreadItemList(target));
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(wanted);
            });
        });
    }
};

REGISTER_IMPLEMENTATION(SpreadScriptProvider, kSpreadScriptProviderImpl);
