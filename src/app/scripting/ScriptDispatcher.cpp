#include "app/scripting/ScriptDispatcher.h"

#include "app/resources/ScriptClassIDs.h"
#include "app/resources/ScriptErrorTexts.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/scripting/IScriptProvider.h"
#include "host/scripting/IScriptSupportUtils.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptRequest.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/services/ErrorStrings.h"
#include "host/utils/UtilsBoss.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// One transaction, and at most one undo step: the sequence rolls back when it ends with the
// global error set, so a failure changes nothing.
template <class Work> ErrorCode RunAsOneStep(std::string_view name, std::string& failure, Work&& work)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    sequence->SetName(VokString(std::string(name)));
    ErrorCode error = kNoError;
    try {
        error = work();
    } catch (const std::exception& e) {
        error = kGenericFailure;
        failure = e.what();
    }
    if (error != kNoError)
        ErrorUtils::VokSetGlobalErrorCode(error);
    ErrorCode ended = kNoError;
    try {
        ended = CmdUtils::EndCommandSequence(sequence);
    } catch (const std::exception& e) {
        ended = kGenericFailure;
        failure = e.what();
    }
    ErrorUtils::VokClearGlobalErrorCode();
    return error != kNoError ? error : ended;
}

} // namespace

ScriptDispatcher::ScriptDispatcher(FormatID version)
    : fVersion(version)
{
    InterfacePtr<IVokUnknown> boss(CreateBossObject(kScriptManagerBoss));
    fManager = InterfacePtr<IScriptManager>(boss, IScriptManager::kIID);
}

ScriptDispatcher::~ScriptDispatcher() = default;

ScriptInfo::RequestContext ScriptDispatcher::Context(bool multiProperty) const
{
    return ScriptInfo::RequestContext(fVersion, fManager.get(), multiProperty);
}

InterfacePtr<IScript> ScriptDispatcher::Application() const
{
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    return utils ? utils->QueryTopLevelScript(Context()) : InterfacePtr<IScript>();
}

InterfacePtr<IScriptProvider> ScriptDispatcher::Provider(ScriptID objectType) const
{
    return fManager ? InterfacePtr<IScriptProvider>(fManager->QueryProvider(objectType))
                    : InterfacePtr<IScriptProvider>();
}

namespace {
/// The script's own text of the error; else "failed" with the message of the plug-in that owns
/// the code.
std::string ErrorText(ErrorCode error)
{
    if (const std::string_view text = ScriptErrorText(error); !text.empty())
        return std::string(text);
    std::string owned = ErrorStrings::GetErrorString(error).GetText();
    while (!owned.empty() && owned.back() == '.')
        owned.pop_back();
    return owned.empty() ? "failed" : "failed: " + owned;
}
} // namespace

ScriptOutcome ScriptDispatcher::Failure(
    ErrorCode error, ScriptID objectType, std::string_view name, std::string_view detail) const
{
    std::string message = ScriptNames::TypeName(objectType);
    if (!name.empty())
        message += "." + std::string(name);
    message += " " + ErrorText(error);
    if (!detail.empty())
        message += " (" + std::string(detail) + ")";
    return {error, message + ".", {}};
}

ScriptOutcome ScriptDispatcher::FailureOf(
    ErrorCode error, ScriptID objectType, ScriptID about, const ScriptRequest* request) const
{
    std::string detail;
    if (request && request->GetFailure()) {
        const ScriptRequest::Failure& f = *request->GetFailure();
        if (f.about != ScriptID{})
            about = f.about;
        if (f.error == error)
            detail = f.detail;
    }
    const ScriptName* entry = ScriptNames::FindCode(objectType, about);
    const std::string name = entry ? std::string(entry->name)
        : about == ScriptID{}      ? ""
                                   : "'" + FourCCText(about) + "'";
    return Failure(error, objectType, name, detail);
}

ScriptOutcome ScriptDispatcher::UnknownName(
    ScriptID objectType, std::string_view name, ScriptNameKind kind) const
{
    const char* what = kind == ScriptNameKind::kProperty ? "property"
        : kind == ScriptNameKind::kParameter             ? "parameter"
                                                         : "property, method or collection";
    return {kScriptInapplicablePropertyError,
        ScriptNames::TypeName(objectType) + " has no " + what + " \"" + std::string(name)
            + "\": check the name against the object's names",
        {}};
}

ScriptOutcome ScriptDispatcher::CheckAlive(IScript* object) const
{
    if (!object)
        return Failure(kScriptMissingObjectError, kAnyObjectType, {});
    if (object->HasBeenDeleted(Context()))
        return Failure(kScriptTargetDeletedError, object->GetObjectTypeID(), {});
    return {};
}

ScriptOutcome ScriptDispatcher::NoProvider(ScriptID objectType, std::string_view name) const
{
    std::string message = ScriptNames::TypeName(objectType);
    if (!name.empty())
        message += "." + std::string(name);
    return {kScriptInapplicablePropertyError,
        message + " is not available: this program does not answer " + ScriptNames::TypeName(objectType)
            + " objects yet",
        {}};
}

namespace {
// The object type whose provider answers a property of the target: the name's own, for
// names that another provider answers, else the target's.
ScriptID AnsweringType(const ScriptName* entry, ScriptID targetType)
{
    return entry->elementType != ScriptID{} ? entry->elementType : targetType;
}
} // namespace

ScriptOutcome ScriptDispatcher::Get(IScript* target, std::span<const ScriptName* const> properties)
{
    if (ScriptOutcome dead = CheckAlive(target); dead.Failed())
        return dead;
    const ScriptID type = target->GetObjectTypeID();
    ScriptOutcome outcome;
    outcome.values.resize(properties.size());
    std::vector<bool> done(properties.size(), false);
    // One request for the properties of each answering provider.
    for (std::size_t first = 0; first < properties.size(); ++first) {
        if (done[first])
            continue;
        const ScriptID answering = AnsweringType(properties[first], type);
        InterfacePtr<IScriptProvider> provider = Provider(answering);
        if (!provider)
            return NoProvider(answering, properties[first]->name);
        std::vector<std::size_t> group;
        for (std::size_t i = first; i < properties.size(); ++i)
            if (!done[i] && AnsweringType(properties[i], type) == answering) {
                group.push_back(i);
                done[i] = true;
            }
        ScriptRequest request(ScriptRequest::Access::kGet, Context(group.size() > 1));
        for (std::size_t i : group)
            request.AddRequestProperty(properties[i]->code);
        if (ErrorCode error = provider->AccessProperties(&request, target); error != kNoError)
            return FailureOf(error, type, properties[first]->code, &request);
        for (std::size_t i : group)
            if (const ScriptData* value = request.FindAnswer(properties[i]->code))
                outcome.values[i] = *value;
    }
    return outcome;
}

ScriptOutcome ScriptDispatcher::Set(
    IScript* target, std::vector<std::pair<const ScriptName*, ScriptData>> values)
{
    if (ScriptOutcome dead = CheckAlive(target); dead.Failed())
        return dead;
    const ScriptID type = target->GetObjectTypeID();
    if (values.empty())
        return {};
    std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
        return ScriptNames::OrderOf(a.first) < ScriptNames::OrderOf(b.first);
    });
    // Runs of properties that one provider answers, in the order of the tables.
    struct Run {
        InterfacePtr<IScriptProvider> provider;
        std::unique_ptr<ScriptRequest> request;
        ScriptID firstCode;
    };
    std::vector<Run> runs;
    ScriptID runType{};
    for (auto& [entry, value] : values) {
        const ScriptID answering = AnsweringType(entry, type);
        if (runs.empty() || answering != runType) {
            InterfacePtr<IScriptProvider> provider = Provider(answering);
            if (!provider)
                return NoProvider(answering, entry->name);
            runs.push_back({provider,
                std::make_unique<ScriptRequest>(ScriptRequest::Access::kSet, Context(values.size() > 1)),
                entry->code});
            runType = answering;
        }
        runs.back().request->AddRequestValue(entry->code, std::move(value));
    }
    std::string thrown;
    const std::string stepName = "Set " + std::string(values[0].first->name);
    const Run* failed = nullptr;
    const ErrorCode error = RunAsOneStep(stepName, thrown, [&] {
        for (const Run& run : runs)
            if (ErrorCode e = run.provider->AccessProperties(run.request.get(), target); e != kNoError) {
                failed = &run;
                return e;
            }
        return kNoError;
    });
    if (error == kNoError)
        return {};
    ScriptOutcome failure = failed ? FailureOf(error, type, failed->firstCode, failed->request.get())
                                   : FailureOf(error, type, values[0].first->code, nullptr);
    if (!thrown.empty())
        failure.message += " " + thrown;
    return failure;
}

ScriptOutcome ScriptDispatcher::Call(const ScriptName& method, ScriptID providerType,
    const ScriptList& targets, std::vector<std::pair<ScriptID, ScriptData>>&& parameters)
{
    for (const InterfacePtr<IScript>& target : targets)
        if (ScriptOutcome dead = CheckAlive(target.get()); dead.Failed())
            return dead;
    InterfacePtr<IScriptProvider> provider = Provider(providerType);
    if (!provider)
        return NoProvider(providerType, method.name);
    ScriptRequest request(ScriptRequest::Access::kMethod, Context());
    request.SetRequestElement(providerType);
    for (auto& [code, value] : parameters)
        request.AddRequestValue(code, std::move(value));
    auto work = [&] { return provider->HandleMethodOnObjects(method.code, &request, targets); };
    std::string thrown;
    ErrorCode error = kNoError;
    if (method.flags & ScriptNameFlag::kNoTransaction)
        error = work();
    else
        error = RunAsOneStep(method.name, thrown, work);
    if (error != kNoError) {
        // A method that another provider answers is still the target's to the script.
        const ScriptID namedType = method.elementType != ScriptID{} && !targets.empty() && targets[0]
            ? targets[0]->GetObjectTypeID()
            : providerType;
        ScriptOutcome failure = FailureOf(error, namedType, method.code, &request);
        if (!thrown.empty())
            failure.message += " " + thrown;
        return failure;
    }
    ScriptOutcome outcome;
    for (const ScriptRequest::Answer& answer : request.GetAnswers())
        if (answer.code == method.code)
            outcome.values.push_back(answer.value);
    return outcome;
}

template <class Lookup>
ScriptOutcome ScriptDispatcher::LookUp(IScript* parent, ScriptID elementType, Lookup&& lookup)
{
    if (ScriptOutcome dead = CheckAlive(parent); dead.Failed())
        return dead;
    InterfacePtr<IScriptProvider> provider = Provider(elementType);
    if (!provider)
        return NoProvider(elementType, {});
    ScriptRequest request(ScriptRequest::Access::kLookup, Context());
    request.SetRequestElement(elementType);
    ScriptOutcome outcome;
    outcome.values.emplace_back();
    if (ErrorCode error = lookup(*provider, request, outcome.values.back()); error != kNoError)
        return FailureOf(error, elementType, {}, &request);
    return outcome;
}

ScriptOutcome ScriptDispatcher::Count(IScript* parent, ScriptID elementType)
{
    return LookUp(
        parent, elementType, [&](IScriptProvider& provider, ScriptRequest& request, ScriptData& out) {
            out.SetInt32(provider.GetNumObjects(&request, parent));
            return kNoError;
        });
}

ScriptOutcome ScriptDispatcher::Element(IScript* parent, ScriptID elementType, int32 index)
{
    return LookUp(
        parent, elementType, [&](IScriptProvider& provider, ScriptRequest& request, ScriptData& out) {
            ScriptList found;
            if (ErrorCode error = provider.GetObjectByIndex(&request, parent, index, found);
                error != kNoError)
                return error;
            if (!found.empty() && found.front())
                out.SetObject(found.front());
            return kNoError;
        });
}

ScriptOutcome ScriptDispatcher::ElementNamed(IScript* parent, ScriptID elementType, const std::string& name)
{
    return LookUp(
        parent, elementType, [&](IScriptProvider& provider, ScriptRequest& request, ScriptData& out) {
            ScriptData nameValue;
            nameValue.SetString(VokString(name));
            request.SetRequestName(nameValue);
            if (ErrorCode error = provider.GetObjectByName(&request, parent); error != kNoError)
                return error;
            if (const ScriptData* list = request.FindAnswer(elementType)) {
                ScriptData::List objects;
                InterfacePtr<IScript> object;
                if (list->GetList(objects) == kNoError && !objects.empty()
                    && objects.front().GetObject(object) == kNoError && object)
                    out.SetObject(object);
            }
            return kNoError;
        });
}
