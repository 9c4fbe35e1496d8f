#include "host/scripting/ScriptRequest.h"

#include "host/scripting/ScriptErrors.h"

#include <algorithm>

void ScriptRequest::AddRequestValue(ScriptID code, ScriptData value)
{
    auto it = std::find_if(fValues.begin(), fValues.end(), [code](const auto& v) { return v.first == code; });
    if (it != fValues.end()) {
        it->second = std::move(value);
        return;
    }
    fValues.emplace_back(code, std::move(value));
    if (fAccess == Access::kSet)
        fProperties.push_back(code);
}

const ScriptData* ScriptRequest::FindAnswer(ScriptID code) const
{
    for (const Answer& a : fAnswers)
        if (a.code == code)
            return &a.value;
    return nullptr;
}

ErrorCode ScriptRequest::GetRequestValue(ScriptID code, ScriptData& out) const
{
    for (const auto& [c, value] : fValues)
        if (c == code) {
            out = value;
            return kNoError;
        }
    return kScriptBadParameterError;
}

void ScriptRequest::AddReturnValue(IScript* target, ScriptID code, const ScriptData& value)
{
    fAnswers.push_back({InterfacePtr<IScript>(target, IScript::kIID), code, value});
}

void ScriptRequest::ReportObjectsError(const ScriptList&, ScriptID method, ErrorCode error)
{
    // Keep a more precise report that a provider made before, and say what it was about
    // when it did not.
    if (!fFailure || fFailure->error != error)
        fFailure = Failure{error, method, {}};
    else if (fFailure->about == ScriptID{})
        fFailure->about = method;
}

ErrorCode ScriptRequest::GetRequestName(ScriptData& out) const
{
    if (!fName)
        return kScriptBadParameterError;
    out = *fName;
    return kNoError;
}

void ScriptRequest::ReportError(ErrorCode error, ScriptID about, std::string detail)
{
    fFailure = Failure{error, about, std::move(detail)};
}
