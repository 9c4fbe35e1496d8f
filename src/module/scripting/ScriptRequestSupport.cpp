#include "module/scripting/ScriptRequestSupport.h"

#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/utils/UtilsBoss.h"

#include <utility>

void ScriptSupport::Answer(
    IScriptRequestData* request, IScript* target, ScriptID property, const ScriptData& value)
{
    request->AddReturnValue(target, property, value);
}

ScriptData ScriptSupport::RequestValue(IScriptRequestData* request, ScriptID property, ErrorCode& error)
{
    ScriptData value;
    error = request->GetRequestValue(property, value) != kNoError || value.IsEmpty()
        ? ReportMissing(request, property)
        : kNoError;
    return value;
}

ErrorCode ScriptSupport::AccessBoolean(IScriptRequestData* request, IScript* target, ScriptID property,
    bool16 current, const std::function<ErrorCode(bool16 value)>& set)
{
    if (request->IsGetAccess()) {
        ScriptData value;
        value.SetBoolean(current);
        Answer(request, target, property, value);
        return kNoError;
    }
    if (!request->IsSetAccess())
        return kNoError;
    bool16 flag = kFalse;
    ErrorCode ignored = kNoError;
    if (ErrorCode error = RequestValue(request, property, ignored).GetBoolean(flag); error != kNoError)
        return error;
    return set(flag);
}

ErrorCode ScriptSupport::ReadReals(IScriptRequestData* request, ScriptID property, const ScriptData& value,
    std::span<VokReal> out, ErrorCode lengthError)
{
    ScriptData::List list;
    if (value.GetList(list) != kNoError)
        return ReportParameter(request, property, kScriptBadParameterError);
    if (list.size() != out.size())
        return lengthError == kScriptBadValueError ? ReportBadValue(request, property, value)
                                                   : ReportParameter(request, property, lengthError);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (ErrorCode error = list[i].GetVokReal(out[i]); error != kNoError)
            return error == kScriptBadValueError ? ReportBadValue(request, property, list[i])
                                                 : ReportParameter(request, property, error);
    return kNoError;
}

void ScriptSupport::AnswerReals(
    IScriptRequestData* request, IScript* target, ScriptID property, std::span<const VokReal> values)
{
    ScriptData::List list(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        list[i].SetVokReal(values[i]);
    ScriptData value;
    value.SetList(std::move(list));
    Answer(request, target, property, value);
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
