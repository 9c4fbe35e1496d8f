/*
 * Serves scripts that address pages: it finds pages under a parent by name or by position, and
 * passes on property and method requests made to a page. Requests go first to PageScriptAccess
 * and, when that does not take them, to the RepresentScriptProvider base class; the index property
 * is answered here, ahead of both. Counting and access by position use the spread's own pages when
 * the parent is a spread, and a page list otherwise. The class adds no data members, so each
 * request is resolved afresh from its parent or target.
 */
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/ScriptIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/scripting/PageScriptAccess.h"
#include "module/scripting/ScriptRequestSupport.h"

namespace {

/// The document's page list: on the root of the parent's database.
InterfacePtr<IPageList> QueryDocumentPageList(IDataBase* db)
{
    // The result is null without a database or a root, so callers test it: GetObjectByName then
    // answers an empty list and AppendNthObject adds a null entry.
    if (!db || db->GetRootUID() == kInvalidUID)
        return {};
    return InterfacePtr<IPageList>(db, db->GetRootUID());
}

} // namespace

/// The provider of pages: the pages of a spread (or master spread) in the spread's order, or,
/// under any other parent, every page of the document in the page list's order.
class PageScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        // Tested first so that a page's index is counted within its spread; its position in the
        // page list is the separate kDocumentOffset property.
        if (property == ScriptProperty::kIndex)
            return AccessIndex(property, request, target);
        if (PageScriptAccess::IsPageProperty(property))
            return PageScriptAccess::AccessProperty(property, request, target);
        return RepresentScriptProvider::AccessProperty(property, request, target);
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        ErrorCode result = kNoError;
        // A true return means that PageScriptAccess took the method and result holds the outcome,
        // even if that is an error. The base class is tried on false, so a page method that failed
        // is not run again there.
        if (PageScriptAccess::HandleMethod(method, request, target, result))
            return result;
        return RepresentScriptProvider::HandleMethod(method, request, target);
    }

    ErrorCode HandleMethodOnObjects(
        ScriptID method, IScriptRequestData* request, const ScriptList& targets) override
    {
        ErrorCode result = kNoError;
        if (PageScriptAccess::HandleMethodOnObjects(method, request, targets, result))
            return result;
        return RepresentScriptProvider::HandleMethodOnObjects(method, request, targets);
    }

    /// A name is looked up among the whole document's pages, whatever the parent; the answer
    /// is always a list, empty when no page has the name.
    ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) override
    {
        ScriptData nameValue;
        if (ErrorCode error = request->GetRequestName(nameValue); error != kNoError)
            return error;
        VokString name;
        if (ErrorCode error = nameValue.GetString(name); error != kNoError)
            return error;
        ScriptData::List found;
        IDataBase* db = parent->GetDataBase(request->GetContext());
        if (InterfacePtr<IPageList> pages = QueryDocumentPageList(db)) {
            // A name that several pages share finds the first of them.
            int32 status = kPageRangeOK;
            const UID page = pages->FindPageByName(name, 0, &status, nullptr);
            if (InterfacePtr<IScript> object
                = page != kInvalidUID ? InterfacePtr<IScript>(db, page) : InterfacePtr<IScript>()) {
                found.emplace_back();
                found.back().SetObject(object);
            }
        }
        ScriptData answer;
        answer.SetList(std::move(found));
        request->AddReturnValue(parent, request->GetRequestElement(), answer);
        return kNoError;
    }

    // The count has to describe the same pages as AppendNthObject, or stepping through positions
    // by this count would miss some. A spread of 2 pages gives 2 even in a document of 10; a
    // parent that is no spread and whose owner has no page list gives 0.
    int32 GetNumObjects(const IScriptRequestData* request, IScript* parent) override
    {
        if (InterfacePtr<ISpread> spread{parent})
            return spread->CountPages();
        InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
        InterfacePtr<IScript> owner
            = utils ? utils->QueryScriptOwner(parent, request->GetContext()) : InterfacePtr<IScript>();
        InterfacePtr<IPageList> pages{owner};
        return pages ? pages->CountPages() : 0;
    }

    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        IDataBase* db = parent->GetDataBase(request->GetContext());
        UID page = kInvalidUID;
        if (InterfacePtr<ISpread> spread{parent})
            page = spread->GetPageUIDAt(n);
        else if (db && InterfacePtr<IDocumentNode>(db, db->GetRootUID()))
            if (InterfacePtr<IPageList> pages = QueryDocumentPageList(db))
                page = pages->GetPageUIDAt(n);
        // Adds one entry per call, a null one when no page was found, and the result is kNoError
        // either way: a missing page shows in the entry, not in the error code.
        out.push_back(db && page != kInvalidUID ? InterfacePtr<IScript>(db, page) : InterfacePtr<IScript>());
        return kNoError;
    }

    /// The page's index within its own spread, from the index base.
    ErrorCode AccessIndex(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (!request->IsGetAccess())
            return ScriptSupport::ReportReadOnly(request, property);
        InterfacePtr<IHierarchy> node{target};
        IDataBase* db = target->GetDataBase(request->GetContext());
        const UID spreadUID = node ? node->GetOwningSpreadUID() : kInvalidUID;
        InterfacePtr<ISpread> spread
            = db && spreadUID != kInvalidUID ? InterfacePtr<ISpread>(db, spreadUID) : InterfacePtr<ISpread>();
        if (!spread)
            return kGenericFailure;
        ScriptData value;
        // The third page of a spread has a FindPageIndex of 2, so with an index base of 1 a script
        // reads 3. The spread comes from the page's own hierarchy, so the parent through which the
        // script reached the page makes no difference.
        value.SetInt32(spread->FindPageIndex(::GetUID(target)) + IndexBase(request));
        request->AddReturnValue(target, property, value);
        return kNoError;
    }
};

REGISTER_IMPLEMENTATION(PageScriptProvider, kPageScriptProviderImpl);
