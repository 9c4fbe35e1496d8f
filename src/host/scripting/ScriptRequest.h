#pragma once
// The request that an engine fills, hands to a provider and reads the answers back from.

#include "host/scripting/IScript.h"
#include "host/scripting/IScriptRequestData.h"

#include <optional>
#include <utility>

class ScriptRequest final : public IScriptRequestData {
public:
    enum class Access { kGet, kSet, kMethod, kLookup };

    ScriptRequest(Access access, const ScriptInfo::RequestContext& context)
        : fAccess(access)
        , fContext(context)
    {
    }

    /// The value of a set, or a parameter of a method. A later value of the same code wins.
    void AddRequestValue(ScriptID code, ScriptData value);
    /// A property that a get names.
    void AddRequestProperty(ScriptID code) { fProperties.push_back(code); }
    void SetRequestElement(ScriptID type) { fElement = type; }
    void SetRequestName(ScriptData name) { fName = std::move(name); }

    struct Answer {
        InterfacePtr<IScript> target;
        ScriptID code;
        ScriptData value;
    };
    const std::vector<Answer>& GetAnswers() const { return fAnswers; }
    /// The first answer under code, nullptr when none.
    const ScriptData* FindAnswer(ScriptID code) const;

    struct Failure {
        ErrorCode error = kNoError;
        ScriptID about;
        std::string detail;
    };
    /// The last error reported, if any.
    const std::optional<Failure>& GetFailure() const { return fFailure; }

    ErrorCode GetRequestValue(ScriptID code, ScriptData& out) const override;
    void AddReturnValue(IScript* target, ScriptID code, const ScriptData& value) override;
    void ReportObjectsError(const ScriptList& targets, ScriptID method, ErrorCode error) override;
    ScriptID GetRequestElement() const override { return fElement; }
    bool16 IsGetAccess() const override { return fAccess == Access::kGet ? kTrue : kFalse; }
    bool16 IsSetAccess() const override { return fAccess == Access::kSet ? kTrue : kFalse; }
    ErrorCode GetRequestName(ScriptData& out) const override;
    const ScriptInfo::RequestContext& GetContext() const override { return fContext; }
    const std::vector<ScriptID>& GetRequestProperties() const override { return fProperties; }
    void ReportError(ErrorCode error, ScriptID about, std::string detail) override;

private:
    Access fAccess;
    ScriptInfo::RequestContext fContext;
    std::vector<std::pair<ScriptID, ScriptData>> fValues;
    std::vector<ScriptID> fProperties;
    ScriptID fElement;
    std::optional<ScriptData> fName;
    std::vector<Answer> fAnswers;
    std::optional<Failure> fFailure;
};
