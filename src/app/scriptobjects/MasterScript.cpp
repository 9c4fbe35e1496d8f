/*
 * Lets scripts create, count, list and find a document's master spreads and read their names.
 * Creation checks the request first, then builds the spread, its layers and its pages from the
 * document's page setup and returns the script object. Listing and lookup both go through the
 * document's list of masters, so an index here is a position in that list. Properties split three
 * ways: the name is answered here, a few about identity by the base class, and the rest by the
 * provider registered for spreads.
 */
#include "app/masters/MasterIDs.h"
#include "app/resources/ScriptClassIDs.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/scriptobjects/ScriptRequests.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/layers/ILayerList.h"
#include "host/layers/LayerIDs.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/MasterPrefix.h"
#include "host/om/HostImplementations.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/OwnPageMargins.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/ScriptIDs.h"

namespace {

/// As many pages as a spread may hold.
constexpr int32 kMaxMasterPages = 10;

using AppScript::Fail;
using AppScript::Given;

/// A master spread as scripts see it; its parent is the document.
class MasterSpreadScript final : public COwnedScript {
public:
    using COwnedScript::COwnedScript;

    ScriptID GetObjectTypeID() const override { return ScriptObjectType::kMasterSpread; }
};

/// The document's master spreads as a collection, and their names. Whatever a master spread
/// has as a spread (its page count, transform, flags) the spread provider answers.
class MasterScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    /// A new master spread at the end of the document's masters: pages of the document's size
    /// side by side, the first left of the spine when there are several. No master governs
    /// its pages, so the document's margins and evenly spaced columns are their own.
    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        if (method != ScriptMethod::kCreate || target->GetObjectTypeID() != ScriptObjectType::kDocument)
            return RepresentScriptProvider::HandleMethod(method, request, target);
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<IDocMasterSpreads> masters{target};
        InterfacePtr<IDocumentNode> document{target};
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        InterfacePtr<ILayerList> layers{target};
        // The layers are needed far below, but their absence is found here, before the first
        // object is made.
        if (!db || !masters || !setup || !layers)
            return kScriptMissingObjectError;
        ScriptData value;
        VokString name("Master");
        // An omitted name keeps the default above. A given one must be a string and must not be
        // empty.
        if (Given(request, AppScriptCode::kName, value)
            && (value.GetString(name) != kNoError || name.IsEmpty()))
            return Fail(request, kScriptBadParameterError, AppScriptCode::kName,
                "give the master's name as a string such as \"Body\"");
        // Starts from the document's pages per spread, which GetInt32 overwrites when the script
        // gives a count. The range check applies to a given count, not to this default.
        int32 pageCount = setup->GetPagesPerSpread();
        if (Given(request, PageScriptCode::kPageCount, value)) {
            if (ErrorCode e = value.GetInt32(pageCount); e != kNoError)
                return Fail(request, e, PageScriptCode::kPageCount);
            if (pageCount < 1 || pageCount > kMaxMasterPages)
                return Fail(request, kScriptBadValueError, PageScriptCode::kPageCount,
                    "a master has 1 to " + std::to_string(kMaxMasterPages) + " pages");
        }
        // The first change to the database. A request refused above leaves the document as it was.
        const UID master = db->NewObject(kMasterSpreadBoss);
        InterfacePtr<IMasterSpreadNaming> naming(db, master);
        InterfacePtr<ISpread> spread(db, master);
        if (!naming || !spread)
            return kScriptMissingObjectError;
        // Both parts of the name are set before the spread joins the document's masters, so it is
        // not listed without a name. The -1 below stands for the end of the list.
        naming->SetPrefix(NextFreeMasterPrefix(db));
        naming->SetBaseName(name);
        masters->InsertMasterSpread(master, -1);
        // The pages will hang under one of the spread's layers, so the command that adds the
        // layers has to run before that layer is looked up.
        if (ErrorCode e = RunCommand(
                kAddSpreadLayersCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(db, {master})); });
            e != kNoError)
            return e;
        // The pages belong in the spread layer that matches the document's pages layer, not in one
        // for content. The link and the hierarchy node are two interfaces of that same spread
        // layer, so one is queried from the other.
        InterfacePtr<IVokUnknown> pagesLayer(db, layers->GetPagesLayerUID(), IID_ICONTROLLINGUNKNOWN);
        InterfacePtr<ISpreadLayerLink> link(spread->QuerySpreadLayerFor(pagesLayer.get(), nullptr, kFalse));
        InterfacePtr<IHierarchy> pageLayer{link};
        if (!pageLayer)
            return kScriptMissingObjectError;
        const DocumentMargins margins = DocumentMarginsOf(document.get());
        const VokPageSize size = setup->GetPageSize();
        // Integer division puts the odd page on the right: 1 page leaves 0 left of the spine, 2
        // leave 1 and 3 leave 1. With 3 pages of width 600, first is -600 and the pages start at
        // -600, 0 and 600, which keeps the spine at x = 0.
        const int32 pagesLeftOfSpine = pageCount / 2;
        const VokReal first = -size.width * pagesLeftOfSpine;
        for (int32 i = 0; i < pageCount; ++i) {
            const UID page = db->NewObject(kPageObjectBoss);
            InterfacePtr<IHierarchy> node(db, page);
            InterfacePtr<IGeometry> geometry(db, page);
            InterfacePtr<ITransform> transform(db, page);
            if (!node || !geometry || !transform)
                return kScriptMissingObjectError;
            pageLayer->AddChild(node.get());
            // Each page has the same box, starting at 0, 0. The translation alone sets the pages
            // apart.
            geometry->SetPathBoundingBox(VokRect{0, 0, size.width, size.height});
            transform->SetInnerToParentMatrix(VokMatrix::Translation(first + size.width * i, 0));
            GiveOwnMarginsAndColumns(db, page, margins);
        }
        value.SetObject(InterfacePtr<IScript>(db, master));
        request->AddReturnValue(target, method, value);
        return kNoError;
    }

    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        InterfacePtr<IDocMasterSpreads> masters{parent};
        // A parent without a list of masters counts as having none; this is not an error.
        return masters ? masters->CountMasterSpreads() : 0;
    }

    ErrorCode AppendNthObject(
        const IScriptRequestData* request, IScript* parent, int32 n, ScriptList& out) override
    {
        InterfacePtr<IDocMasterSpreads> masters{parent};
        IDataBase* db = parent->GetDataBase(request->GetContext());
        const UID uid = masters ? masters->GetMasterSpreadUIDAt(n) : kInvalidUID;
        // When no master is found an empty pointer is appended, so out grows by exactly one entry
        // per call.
        out.push_back(db && uid != kInvalidUID ? InterfacePtr<IScript>(db, uid) : InterfacePtr<IScript>());
        return kNoError;
    }

    // Walks the whole collection and stops at the first master that matches. The comparison uses
    // GetName, the same text that the name property returns, so a name that a script has read can
    // be passed back here. The answer is a list of one object, or an empty list without an error
    // when nothing matches.
    ErrorCode GetObjectByName(IScriptRequestData* request, IScript* parent) override
    {
        ScriptData nameValue;
        VokString name;
        if (ErrorCode e = request->GetRequestName(nameValue); e != kNoError)
            return e;
        if (ErrorCode e = nameValue.GetString(name); e != kNoError)
            return e;
        ScriptData::List found;
        ScriptList all;
        GetAllObjects(request, parent, all);
        for (const InterfacePtr<IScript>& master : all)
            if (InterfacePtr<IMasterSpreadNaming> naming{master}; naming && naming->GetName() == name) {
                found.emplace_back();
                found.back().SetObject(master);
                break;
            }
        ScriptData answer;
        answer.SetList(std::move(found));
        request->AddReturnValue(parent, request->GetRequestElement(), answer);
        return kNoError;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        if (property == AppScriptCode::kName) {
            InterfacePtr<IMasterSpreadNaming> naming{target};
            if (!naming)
                return kScriptMissingObjectError;
            // A script gives the name when it creates the master; afterwards it can be read but
            // not set. The error is reported to the request as well as returned.
            if (!request->IsGetAccess()) {
                request->ReportError(kScriptReadOnlyPropertyError, property, {});
                return kScriptReadOnlyPropertyError;
            }
            ScriptData value;
            value.SetString(naming->GetName());
            request->AddReturnValue(target, property, value);
            return kNoError;
        }
        // The index counts among the document's masters, not its spreads.
        if (property == ScriptProperty::kIndex || property == ScriptProperty::kID
            || property == ScriptProperty::kLabel || property == ScriptProperty::kParent
            || property == ScriptProperty::kClass)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        // What is left is answered as for an ordinary spread. Without a script manager or a spread
        // provider the base class gets the property instead.
        InterfacePtr<IScriptManager> manager = request->GetContext().QueryScriptManager();
        InterfacePtr<IScriptProvider> spreads(
            manager ? manager->QueryProvider(ScriptObjectType::kSpread) : nullptr);
        if (!spreads)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        return spreads->AccessProperty(property, request, target);
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(MasterSpreadScript, kMasterSpreadScriptImpl);
HOST_IMPLEMENTATION(MasterScriptProvider, kMasterScriptProviderImpl);
