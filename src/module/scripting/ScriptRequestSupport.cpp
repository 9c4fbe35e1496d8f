#include "module/scripting/ScriptRequestSupport.h"

#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/utils/UtilsBoss.h"

void ScriptSupport::Answer(
    IScriptRequestData* request, IScript* target, ScriptID property, const ScriptData& value)
{
    request->AddReturnValue(target, property, value);
}

ErrorCode ScriptSupport::ReportParameter(IScriptRequestData* request, ScriptID property, ErrorCode error)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportParameterError(request, property, error) : error;
}

ErrorCode ScriptSupport::ReportMissing(IScriptRequestData* request, ScriptID property)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportMissingValue(request, property) : kScriptBadParameterError;
}

ErrorCode ScriptSupport::ReportBadValue(
    IScriptRequestData* request, ScriptID property, const ScriptData& value)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportBadValue(request, property, value) : kScriptBadValueError;
}

ErrorCode ScriptSupport::ReportReadOnly(IScriptRequestData* request, ScriptID property)
{
    InterfacePtr<IScriptErrorReportUtils> report = QueryUtils<IScriptErrorReportUtils>();
    return report ? report->ReportReadOnlyProperty(request, property) : kScriptReadOnlyPropertyError;
}

InterfacePtr<IScript> ScriptSupport::QueryOwner(const IScript* object, const IScriptRequestData* request)
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    return utils && object ? utils->QueryScriptOwner(object, request->GetContext()) : InterfacePtr<IScript>();
}
