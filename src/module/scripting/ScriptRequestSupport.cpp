/*
 * Holds the steps that script providers repeat for a request: fetching its value, converting it,
 * answering, and reporting a refusal. A set goes through RequestValue, then a conversion, then a
 * command or the caller's function, and stops at the first error. The report functions look up the
 * host's reporter on each call and fall back to a plain error code without it. Nothing is kept
 * between calls.
 */
#include "module/scripting/ScriptRequestSupport.h"

#include "host/items/SpreadScriptCmds.h"
#include "host/items/geometry/ITransform.h"
#include "host/om/Boss.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/utils/UtilsBoss.h"

#include <array>
#include <utility>

void ScriptSupport::Answer(
    IScriptRequestData* request, IScript* target, ScriptID property, const ScriptData& value)
{
    request->AddReturnValue(target, property, value);
}

ScriptData ScriptSupport::RequestValue(IScriptRequestData* request, ScriptID property, ErrorCode& error)
{
    ScriptData value;
    // A failed fetch and an empty value are treated alike: both are reported as missing. On
    // success error is overwritten with kNoError, so callers need not set it beforehand.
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
    // The code of a missing-value report is not used here; the result comes from converting the
    // value RequestValue returned, and set runs just when that conversion succeeds.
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
    // The caller picks the kind of report for a wrong length: kScriptBadValueError shows the whole
    // value, another code is reported as a parameter error. With room for six numbers, a list of
    // five or seven ends here.
    if (list.size() != out.size())
        return lengthError == kScriptBadValueError ? ReportBadValue(request, property, value)
                                                   : ReportParameter(request, property, lengthError);
    // Numbers are written to out as they are converted, so after a failure at the third the first
    // two are already replaced; callers must not use out unless the result is kNoError. A bad
    // value is reported with the offending element, not the whole list.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (ErrorCode error = list[i].GetVokReal(out[i]); error != kNoError)
            return error == kScriptBadValueError ? ReportBadValue(request, property, list[i])
                                                 : ReportParameter(request, property, error);
    return kNoError;
}

void ScriptSupport::AnswerReals(
    IScriptRequestData* request, IScript* target, ScriptID property, std::span<const VokReal> values)
{
    // The list is sized up front, so each number is set in its place and the order of values is
    // kept.
    ScriptData::List list(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        list[i].SetVokReal(values[i]);
    ScriptData value;
    value.SetList(std::move(list));
    Answer(request, target, property, value);
}

ErrorCode ScriptSupport::AccessTransform(ScriptID property, IScriptRequestData* request, IScript* target)
{
    InterfacePtr<ITransform> transform(target);
    if (!transform)
        return kGenericFailure;
    if (request->IsGetAccess()) {
        const VokMatrix m = transform->GetInnerToParentMatrix();
        AnswerReals(request, target, property, std::array<VokReal, 6>{m.a, m.b, m.c, m.d, m.tx, m.ty});
        return kNoError;
    }
    // Unlike AccessBoolean, an access that is neither get nor set is a failure here.
    if (!request->IsSetAccess())
        return kGenericFailure;
    ErrorCode error = kNoError;
    const ScriptData value = RequestValue(request, property, error);
    std::array<VokReal, 6> e{};
    // Runs just when a value was present, so a missing one is reported once, by RequestValue, and
    // not again as a bad list.
    if (error == kNoError)
        error = ReadReals(request, property, value, e, kScriptBadValueError);
    if (error != kNoError)
        return error;
    // Same order as the get: the list {1, 0, 0, 1, 10, 20} leaves size and angle alone and moves
    // by 10 and 20.
    const VokMatrix matrix{e[0], e[1], e[2], e[3], e[4], e[5]};
    // Tested before the command is created, so a refused matrix leaves the target unchanged.
    if (!matrix.IsStorable())
        return ReportBadValue(request, property, value);
    return RunCommand(kSetItemTransformCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(::GetUIDRef(target)));
        CmdUtils::DataOf<ITransformValuesCmdData>(&cmd)->SetTransforms({matrix});
    });
}

// Callers return this result rather than the code they passed in, because with a reporter present
// the reporter's answer decides.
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
    // Either a missing utility or a null object gives an empty owner, which callers have to test
    // for.
    return utils && object ? utils->QueryScriptOwner(object, request->GetContext()) : InterfacePtr<IScript>();
}
