#include "host/db/IDataBase.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptWorkspace.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/session/ISession.h"
#include "host/utils/UtilsBoss.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <utility>

namespace {

ScriptWorkspace::DocumentFinder& TheDocumentFinder()
{
    static ScriptWorkspace::DocumentFinder finder;
    return finder;
}

ScriptWorkspace::ClosedTest& TheClosedTest()
{
    static ScriptWorkspace::ClosedTest test;
    return test;
}

constexpr std::array kLocations{
    ScriptLocation::kAfter, ScriptLocation::kBefore, ScriptLocation::kBeginning, ScriptLocation::kEnd};

ErrorCode Report(IScriptRequestData* request, ErrorCode error, ScriptID about, std::string detail)
{
    if (request)
        request->ReportError(error, about, std::move(detail));
    return error;
}

class ScriptSupportUtils final : public CVokUnknown<IScriptSupportUtils> {
public:
    using CVokUnknown<IScriptSupportUtils>::CVokUnknown;

    InterfacePtr<IScript> QueryTopLevelScript(const ScriptInfo::RequestContext&) const override
    {
        ISession* session = GetExecutionContextSession();
        return session ? InterfacePtr<IScript>(session, IScript::kIID) : InterfacePtr<IScript>();
    }

    bool16 IsMultiPropertyAccess(const ScriptInfo::RequestContext& context) const override
    {
        return context.IsMultiPropertyAccess() ? kTrue : kFalse;
    }

    InterfacePtr<IScript> QueryScriptOwner(
        const IScript* object, const ScriptInfo::RequestContext& context) const override
    {
        IDataBase* db = object ? object->GetDataBase(context) : nullptr;
        if (!db || db->GetRootUID() == kInvalidUID)
            return {};
        return InterfacePtr<IScript>(db, db->GetRootUID());
    }

    InterfacePtr<IVokUnknown> QueryWorkspace(
        const IScript* object, const ScriptInfo::RequestContext& context) const override
    {
        IDataBase* db = object ? object->GetDataBase(context) : nullptr;
        const UIDRef workspace = ScriptWorkspace::FindWorkspace(db);
        if (workspace.GetUID() == kInvalidUID)
            return {};
        return InterfacePtr<IVokUnknown>(workspace, IID_ICONTROLLINGUNKNOWN);
    }

    ErrorCode ParseCreateLocation(IScript*, IScriptRequestData* request, ScriptID, ScriptID& location,
        InterfacePtr<IScript>& reference) const override
    {
        location = ScriptLocation::kUnknown;
        reference = {};
        return ParseMoveLocation(request, location, reference);
    }

    ErrorCode ParseMoveLocation(
        IScriptRequestData* request, ScriptID& location, InterfacePtr<IScript>& reference) const override
    {
        ScriptData value;
        ScriptID givenLocation = location;
        if (request->GetRequestValue(ScriptLocation::kLocationParameter, value) == kNoError) {
            if (value.GetEnumeration(givenLocation) != kNoError
                || std::find(kLocations.begin(), kLocations.end(), givenLocation) == kLocations.end())
                return Report(request, kScriptBadParameterError, ScriptLocation::kLocationParameter,
                    "a location is the beginning, the end, before or after a reference");
        }
        InterfacePtr<IScript> givenReference = reference;
        value.Clear();
        const bool hasReference
            = request->GetRequestValue(ScriptLocation::kReferenceParameter, value) == kNoError
            && !value.IsEmpty();
        if (hasReference) {
            if (value.GetObject(givenReference) != kNoError || !givenReference)
                return Report(request, kScriptBadParameterError, ScriptLocation::kReferenceParameter,
                    "the reference must be an object");
            if (givenReference->HasBeenDeleted(request->GetContext()))
                return Report(request, kScriptTargetDeletedError, ScriptLocation::kReferenceParameter,
                    "the reference has been deleted");
        }
        const bool relative
            = givenLocation == ScriptLocation::kBefore || givenLocation == ScriptLocation::kAfter;
        if (relative && !hasReference)
            return Report(request, kScriptBadParameterError, ScriptLocation::kReferenceParameter,
                "before and after need a reference object");
        location = givenLocation;
        reference = givenReference;
        return kNoError;
    }
};

class ScriptErrorReportUtils final : public CVokUnknown<IScriptErrorReportUtils> {
public:
    using CVokUnknown<IScriptErrorReportUtils>::CVokUnknown;

    ErrorCode ReportMissingValue(IScriptRequestData* request, ScriptID property) const override
    {
        return Report(request, kScriptBadParameterError, property, "a value is needed");
    }
    ErrorCode ReportParameterError(
        IScriptRequestData* request, ScriptID parameter, ErrorCode error) const override
    {
        return Report(request, error, parameter, {});
    }
    ErrorCode ReportBadValue(
        IScriptRequestData* request, ScriptID property, const ScriptData& value) const override
    {
        std::string detail;
        VokReal number = 0;
        if (value.GetVokReal(number) == kNoError) {
            std::ostringstream text;
            text << number << " is out of range";
            detail = text.str();
        }
        return Report(request, kScriptBadValueError, property, std::move(detail));
    }
    ErrorCode ReportReadOnlyProperty(IScriptRequestData* request, ScriptID property) const override
    {
        return Report(request, kScriptReadOnlyPropertyError, property, {});
    }
};

} // namespace

HOST_IMPLEMENTATION(ScriptSupportUtils, kScriptSupportUtilsImpl);
HOST_IMPLEMENTATION(ScriptErrorReportUtils, kScriptErrorReportUtilsImpl);

ScriptWorkspace::DocumentFinder ScriptWorkspace::SetDocumentFinder(DocumentFinder finder)
{
    return std::exchange(TheDocumentFinder(), std::move(finder));
}

UIDRef ScriptWorkspace::FindWorkspace(IDataBase* db)
{
    if (!db)
        return kInvalidUIDRef;
    ISession* session = GetExecutionContextSession();
    if (session && session->GetDefaultsDataBase() == db)
        return session->GetWorkspaceRef();
    const auto& finder = TheDocumentFinder();
    return finder ? finder(db) : kInvalidUIDRef;
}

void ScriptWorkspace::SetClosedTest(ClosedTest test)
{
    TheClosedTest() = std::move(test);
}

bool ScriptWorkspace::IsClosed(const IDataBase* db)
{
    const auto& test = TheClosedTest();
    return db && test && test(db);
}
