/*
 * Turns script operations into calls on the provider that answers an object type, and turns
 * failures into one readable sentence. Each operation first checks that its target is alive, finds
 * the provider, fills a ScriptRequest, runs it and copies the answers into a ScriptOutcome. Set,
 * and Call unless the method is flagged otherwise, run inside a command sequence, so they make one
 * undo step or none. Errors come from the return code, the global error and exceptions; these are
 * gathered in a StepFailure, and FailureOf finds the name to blame before Describe writes the
 * message.
 */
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
#include "host/scripting/ScriptUnits.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/services/ErrorStrings.h"
#include "host/utils/UtilsBoss.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <sstream>

namespace {

/// What a failed step said besides its code: the text of an exception, and the message that a
/// command set with the global error (a limit it names, say).
struct StepFailure {
    std::string thrown;
    std::string own;
};

/// Takes the global error's message, when it belongs to error, and clears the global error. A
/// plain failure takes the code of the command that said why.
ErrorCode TakeGlobalError(ErrorCode error, StepFailure& failure)
{
    // The code and text are copied before the clear, which would otherwise lose them. The clear
    // keeps this failure from being taken for one of the next request.
    const ErrorCode global = ErrorUtils::VokGetGlobalErrorCode();
    const std::string own = ErrorUtils::VokGetGlobalErrorString().GetText();
    ErrorUtils::VokClearGlobalErrorCode();
    // If the work returns kGenericFailure while a command has set kCantSetPageSizeError, the
    // script gets kCantSetPageSizeError. A more specific code from the work is kept.
    if (error == kGenericFailure && global != kNoError)
        error = global;
    // A message set for another code would explain the wrong failure, so it is dropped.
    if (global == error && !own.empty())
        failure.own = own;
    return error;
}

// One transaction, and at most one undo step: the sequence rolls back when it ends with the
// global error set, so a failure changes nothing.
template <class Work> ErrorCode RunAsOneStep(std::string_view name, StepFailure& failure, Work&& work)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    sequence->SetName(VokString(std::string(name)));
    ErrorCode error = kNoError;
    // Exceptions are caught here so that the sequence begun above is still ended below.
    try {
        error = work();
    } catch (const std::exception& e) {
        error = kGenericFailure;
        failure.thrown = e.what();
    }
    // The code and message that a command set stay: they say more than the work's code.
    if (error != kNoError)
        ErrorUtils::KeepFirstError(error);
    // Ending the sequence can leave the global error cleared, so its code and text are saved first
    // and put back afterwards if the work had failed.
    const ErrorCode global = ErrorUtils::VokGetGlobalErrorCode();
    const VokString own = ErrorUtils::VokGetGlobalErrorString();
    ErrorCode ended = kNoError;
    try {
        ended = CmdUtils::EndCommandSequence(sequence);
    } catch (const std::exception& e) {
        ended = kGenericFailure;
        failure.thrown = e.what();
    }
    if (error != kNoError && ErrorUtils::VokGetGlobalErrorCode() == kNoError)
        ErrorUtils::VokSetGlobalErrorCode(global, &own);
    // The work's own error comes before one from ending the sequence, as it is the earlier cause.
    return TakeGlobalError(error != kNoError ? error : ended, failure);
}

} // namespace

ScriptDispatcher::ScriptDispatcher(FormatID version)
    : fVersion(version)
{
    // The manager is reached through a new boss object. If it lacks the interface, fManager is
    // empty, and Provider then finds no provider for any type.
    InterfacePtr<IVokUnknown> boss(CreateBossObject(kScriptManagerBoss));
    fManager = InterfacePtr<IScriptManager>(boss, IScriptManager::kIID);
}

ScriptDispatcher::~ScriptDispatcher() = default;

// The context carries the script version the dispatcher was made for; multiProperty tells
// providers that the request holds more than one property.
ScriptInfo::RequestContext ScriptDispatcher::Context(bool multiProperty) const
{
    return ScriptInfo::RequestContext(fVersion, fManager.get(), multiProperty);
}

InterfacePtr<IScript> ScriptDispatcher::Application() const
{
    // Without the utilities the result is empty, and CheckAlive reports an empty object as
    // missing.
    InterfacePtr<IScriptSupportUtils> utils = QueryUtils<IScriptSupportUtils>();
    return utils ? utils->QueryTopLevelScript(Context()) : InterfacePtr<IScript>();
}

InterfacePtr<IScriptProvider> ScriptDispatcher::Provider(ScriptID objectType) const
{
    // An empty result is not an error yet: callers turn it into NoProvider, which can name the
    // object and property.
    return fManager ? InterfacePtr<IScriptProvider>(fManager->QueryProvider(objectType))
                    : InterfacePtr<IScriptProvider>();
}

namespace {
// Message parts are joined with colons and semicolons and Describe ends the sentence itself, so
// "It is full. " becomes "It is full" here.
std::string WithoutFinalStop(std::string text)
{
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

/// Whether the value is of the kind, as far as its type shows; an unknown kind takes any.
bool Fits(ScriptValueKind kind, const ScriptData& value)
{
    using V = ScriptValueKind;
    switch (kind) {
    case V::kBoolean:
        return value.IfBoolean();
    // A number that is not whole is out of an integer's range rather than of another kind.
    case V::kInteger:
    case V::kNumber:
        // A real such as 2.5 passes for an integer, so that Describe can say it is not whole
        // instead of calling it the wrong kind.
        return value.IfInt32() || value.IfReal();
    case V::kLength:
        // Text counts as a length only if it parses as one; plain numbers and unit values pass by
        // type.
        if (const VokString* s = value.IfString())
            return ScriptUnits::ParseLength(s->GetText()).has_value();
        return value.IfInt32() || value.IfReal() || value.IfUnit();
    case V::kLengths:
        // A list passes without a look at its elements, and a single length passes too.
        return value.IfList() || Fits(V::kLength, value);
    case V::kRectangle:
    case V::kMatrix:
    case V::kPages:
        return value.IfList();
    case V::kText:
    case V::kColour:
    case V::kPageSize:
    case V::kPresetName:
    case V::kPath:
    case V::kPageRange:
        return value.IfString();
    case V::kReference:
    case V::kPage:
        return value.IfObject();
    case V::kMaster:
        // An empty value is accepted, unlike for other references.
        return value.IfObject() || value.IsEmpty();
    case V::kUnknown:
        break;
    }
    return true;
}

/// What is to be given without its example: "a length" of "a length: a number ...".
std::string Noun(const std::string& give)
{
    // A search that finds nothing gives npos, the largest value, so min picks whichever mark comes
    // first, and with neither the whole text is kept.
    return give.substr(0, std::min(give.find(':'), give.find(" such as")));
}

/// The value a script gave, written as the script wrote it, for a message.
std::string Quoted(const ScriptData& value)
{
    // Only text is quoted. For other types the result is empty, and Describe then skips the
    // sentence that would show the value.
    if (const VokString* s = value.IfString())
        return "\"" + s->GetText() + "\"";
    return {};
}
} // namespace

ScriptOutcome ScriptDispatcher::Failure(
    ErrorCode error, ScriptID objectType, std::string_view name, std::string_view detail) const
{
    // An empty name means the failure concerns the whole object, so there is no entry to look up.
    const ScriptName* entry = name.empty() ? nullptr : ScriptNames::Find(objectType, name);
    // Find may not know a parameter's name, so the full table is searched for a parameter of this
    // type or of any type. The first match wins.
    if (!entry && !name.empty())
        for (const ScriptName* n : ScriptNames::All())
            if (n->kind == ScriptNameKind::kParameter && n->name == name
                && (n->objectType == objectType || n->objectType == kAnyObjectType)) {
                entry = n;
                break;
            }
    return Describe(error, objectType, name, entry, detail, {}, nullptr);
}

ScriptOutcome ScriptDispatcher::ValueFailure(
    ErrorCode error, ScriptID objectType, const ScriptName& entry, std::string_view detail) const
{
    // The caller already holds the entry, so no search by name is needed, and no given value is
    // passed for a check of its kind.
    return Describe(error, objectType, entry.name, &entry, detail, {}, nullptr);
}

// Builds the sentence in order: the type and name, what went wrong, the detail, the command's own
// message, and last the advice on what to give. Two cases return early with a sentence of their
// own: text of the wrong kind, and a fraction where a whole number is taken. The variable what
// holds the advice still to be printed, and steps that have already said as much clear it. The
// error returned can differ from the one passed in, as a value of the wrong kind turns some codes
// into kScriptBadParameterError.
ScriptOutcome ScriptDispatcher::Describe(ErrorCode error, ScriptID objectType, std::string_view name,
    const ScriptName* entry, std::string_view detail, std::string_view own, const ScriptData* given) const
{
    std::string message = ScriptNames::TypeName(objectType);
    if (!name.empty())
        message += "." + std::string(name);
    const std::string give = entry ? ScriptNames::WhatToGive(*entry) : std::string();
    const ScriptValueKind kind = entry ? ScriptNames::ValueKindOf(*entry) : ScriptValueKind::kUnknown;
    // A value whose type the name does not take is of the wrong kind, whatever failed on it.
    if (given && !given->IsEmpty() && entry && entry->enums.empty() && !give.empty() && !Fits(kind, *given)
        && (error == kGenericFailure || error == kScriptBadParameterError || error == kScriptBadValueError)) {
        // The code changes even when the early return is not taken. Text "abc" for a boolean gives
        // the sentence below, while a list given for a boolean cannot be quoted and goes on to the
        // general text with the new code.
        error = kScriptBadParameterError;
        if (detail.empty() && !Quoted(*given).empty())
            return {error,
                message + " got a value of the wrong kind: " + Quoted(*given) + " is not "
                    + (kind == ScriptValueKind::kBoolean ? std::string("a boolean") : Noun(give)) + "; give "
                    + give + ".",
                {}};
    }
    // A number with a fraction where a whole number is taken: not whole, whatever its limits.
    if (given && kind == ScriptValueKind::kInteger && error == kScriptBadValueError && detail.empty())
        if (const VokReal* real = given->IfReal();
            real && std::isfinite(*real) && *real != std::floor(*real)) {
            // A value of 2.5 reads "2.5 is not a whole number". The isfinite test keeps infinities
            // and NaN out, since NaN differs from its own floor and would pass the comparison.
            std::ostringstream number;
            number << *real;
            return {error,
                message + " got a value out of range: " + number.str() + " is not a whole number; give "
                    + give + ".",
                {}};
        }
    std::string text;
    std::string what = give;
    // Codes with a script text of their own use it, and the command's message is then added
    // further down. Other codes build their text from that message or from the error tables.
    if (const std::string_view own_ = ScriptErrorText(error); !own_.empty())
        text = std::string(own_);
    else {
        // The module's own message first; else the one of the plug-in that owns the code, with
        // what the user can do about it.
        std::string said = WithoutFinalStop(std::string(own));
        if (said.empty()) {
            said = WithoutFinalStop(ErrorStrings::GetErrorString(error).GetText());
            if (const std::string more = WithoutFinalStop(ErrorStrings::GetErrorDescription(error).GetText());
                !said.empty() && !more.empty()) {
                // With the host table's entry for a blocked deletion, this gives "This object
                // cannot be deleted now. Finish or undo what holds it, then delete it again". The
                // second part is advice, so the general one is dropped.
                said += ". " + more;
                what.clear();
            }
        } else
            what.clear();
        text = said.empty() ? "failed" : "failed: " + said;
        // The message is already in the text, and emptying it stops the later step from adding it
        // a second time.
        own = {};
        // A value of the kind that failed all the same: what to give says nothing new.
        if (given && !given->IsEmpty())
            what.clear();
    }
    bool saysWhatToGive = false;
    if (!detail.empty()) {
        const std::string d = WithoutFinalStop(std::string(detail));
        // A detail that is itself advice replaces the general one. Its first five characters,
        // "give ", are cut because the advice step writes them again.
        if (d.starts_with("give "))
            what = d.substr(5);
        else {
            text += ": " + d;
            // A failure that says why says what to mend.
            if (error != kScriptBadParameterError && error != kScriptBadValueError)
                what.clear();
            // One that says what to give needs no general advice after it.
            saysWhatToGive = d.find("give ") != std::string::npos;
        }
    }
    if (!own.empty())
        text += ": " + WithoutFinalStop(std::string(own));
    // A value of the right kind out of range: the limits are the name's, in the reference.
    const bool measure = kind == ScriptValueKind::kInteger || kind == ScriptValueKind::kNumber
        || kind == ScriptValueKind::kLength;
    // A detail that ends in "is out of range" names the trouble but not the limits, so the reader
    // still needs to be told where they are.
    const bool limitsSaid = !detail.empty() && !std::string_view(detail).ends_with("is out of range");
    // The test what == give means that no detail has replaced the general advice. For a length
    // with no limits stated, "a length: a number ..." becomes "a length within its limits",
    // followed by the pointer to the reference.
    if (error == kScriptBadValueError && measure && what == give)
        what = limitsSaid ? std::string() : Noun(give) + " within its limits, which docs/scripting.md gives";
    // The failures that end with advice: what to give, else the code's general advice unless
    // the failure's own words have said as much.
    const struct {
        // One row for each code that may end in advice. kGenericFailure has no fallback words, so
        // its flag is true; otherwise an empty what would print "give" with nothing after it.
        ErrorCode error;
        std::string_view otherwise;
        bool alreadySaid;
    } advice[] = {
        {kScriptBadParameterError, "one of the kind it takes", saysWhatToGive},
        {kScriptBadValueError, "a value within its limits", limitsSaid},
        {kGenericFailure, {}, true},
    };
    for (const auto& a : advice) {
        if (a.error != error)
            continue;
        if (!what.empty())
            text += "; give " + what;
        else if (!a.alreadySaid)
            text += "; give " + std::string(a.otherwise);
    }
    return {error, message + " " + text + ".", {}};
}

ScriptOutcome ScriptDispatcher::FailureOf(ErrorCode error, ScriptID objectType, ScriptID about,
    const ScriptRequest* request, std::string_view own) const
{
    std::string detail;
    ScriptID blamed = about;
    // The provider may have recorded a more exact culprit, such as one parameter of a method, and
    // that takes the place of the name asked for.
    if (request && request->GetFailure()) {
        const ScriptRequest::Failure& f = *request->GetFailure();
        if (f.about != ScriptID{})
            blamed = f.about;
        // The final code may come from a command instead of the provider's report. The detail is
        // then about another error and is left out.
        if (f.error == error)
            detail = f.detail;
    }
    // A code that no name has (a module's own) is the property or method asked for.
    const ScriptName* entry = ScriptNames::FindCode(objectType, blamed);
    // Falling back changes blamed as well, so the value fetched below belongs to the name that the
    // message shows.
    if (!entry) {
        blamed = about;
        entry = ScriptNames::FindCode(objectType, about);
    }
    ScriptData given;
    // The value the script gave is fetched so that Describe can check its kind. An empty code
    // stands for no name, and a null request has no values.
    const bool gave = request && blamed != ScriptID{} && request->GetRequestValue(blamed, given) == kNoError;
    // A method's value given without a name is of the method's own kind.
    const bool direct = !gave && request && entry && entry->kind == ScriptNameKind::kMethod
        && request->GetRequestValue(ScriptMethod::kDirectParameter, given) == kNoError;
    // A null pointer, not an empty value, tells Describe that nothing was given.
    return Describe(error, objectType, entry ? std::string(entry->name) : std::string(), entry, detail, own,
        gave || direct ? &given : nullptr);
}

ScriptOutcome ScriptDispatcher::UnknownName(
    ScriptID objectType, std::string_view name, ScriptNameKind kind) const
{
    const char* what = kind == ScriptNameKind::kProperty ? "property"
        : kind == ScriptNameKind::kParameter             ? "parameter"
                                                         : "property, method or collection";
    std::string message
        = ScriptNames::TypeName(objectType) + " has no " + what + " \"" + std::string(name) + "\"";
    // One near name reads: did you mean "a"? Three read: did you mean "a", "b" or "c"? The last is
    // joined with "or" instead of a comma.
    const std::vector<std::string_view> near = ScriptNames::NearestNames(objectType, name, kind);
    for (std::size_t i = 0; i < near.size(); ++i)
        message += (i == 0                        ? ": did you mean "
                           : i + 1 == near.size() ? " or "
                                                  : ", ")
            + std::string("\"") + std::string(near[i]) + "\"";
    if (near.empty())
        message += ": docs/scripting.md lists the names of each object";
    else
        message += "?";
    return {kScriptInapplicablePropertyError, message, {}};
}

ScriptOutcome ScriptDispatcher::ExtraArguments(
    const ScriptName& method, ScriptID objectType, int values, int tables) const
{
    std::string message = ScriptNames::TypeName(objectType) + "." + std::string(method.name) + " got ";
    // Several tables are reported first, whatever the count of unnamed values. Otherwise the text
    // depends on whether the method takes an unnamed value at all: if it does, three values read
    // "got 3 values without a name, and takes one".
    const std::string give = ScriptNames::WhatToGive(method);
    if (tables > 1)
        message += std::to_string(tables) + " tables of named parameters; give them all in one table";
    else if (give.empty())
        message += std::string(values == 1 ? "a value" : std::to_string(values) + " values")
            + " without a name, and takes none; give its parameters by name in one table";
    else
        message += std::to_string(values) + " values without a name, and takes one: " + give
            + "; give the others by name in one table";
    return {kScriptBadParameterError, message + ".", {}};
}

ScriptOutcome ScriptDispatcher::CheckAlive(IScript* object) const
{
    // The null test must come first, because the deletion test calls the object. The empty outcome
    // at the end means that the object can be used.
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
    // Uses the same code as an unknown name, but the words differ: the name exists and nothing
    // answers it.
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
    // Entries without an element type belong to the target's own provider.
    return entry->elementType != ScriptID{} ? entry->elementType : targetType;
}
} // namespace

ScriptOutcome ScriptDispatcher::Get(IScript* target, std::span<const ScriptName* const> properties)
{
    if (ScriptOutcome dead = CheckAlive(target); dead.Failed())
        return dead;
    const ScriptID type = target->GetObjectTypeID();
    ScriptOutcome outcome;
    // The values keep the order of the properties asked for, whichever request answers them. One
    // that a provider leaves unanswered stays an empty value in its place.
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
        // Groups need not be neighbours: if the first and third properties share a provider and
        // the second has another, the requests are {0, 2} and {1}. Starting at first is enough, as
        // earlier ones are done. Reading has no order to keep, unlike Set.
        std::vector<std::size_t> group;
        for (std::size_t i = first; i < properties.size(); ++i)
            if (!done[i] && AnsweringType(properties[i], type) == answering) {
                group.push_back(i);
                done[i] = true;
            }
        ScriptRequest request(ScriptRequest::Access::kGet, Context(group.size() > 1));
        for (std::size_t i : group)
            request.AddRequestProperty(properties[i]->code);
        // A failure in one group ends the whole read, and values from earlier groups are not
        // returned. The group's first property is blamed unless the request names another.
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
    // Returning here avoids an empty undo step and keeps values[0] below valid.
    if (values.empty())
        return {};
    // Some properties must be set before others, and OrderOf gives that order. The stable sort
    // leaves properties of equal rank as the script wrote them.
    std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
        return ScriptNames::OrderOf(a.first) < ScriptNames::OrderOf(b.first);
    });
    // Runs of properties that one provider answers, in the order of the tables.
    struct Run {
        InterfacePtr<IScriptProvider> provider;
        std::unique_ptr<ScriptRequest> request;
        ScriptID firstCode;
    };
    // Only neighbours with the same provider are merged, since joining distant ones would break
    // the sorted order: providers A, B, A make three runs. All providers are found before the step
    // starts, so a missing one changes nothing.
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
        // The value is moved into the request, but the entry pointer stays in values and is used
        // below for the step name and the failure.
        runs.back().request->AddRequestValue(entry->code, std::move(value));
    }
    StepFailure step;
    const std::string stepName = "Set " + std::string(values[0].first->name);
    // Points into runs, which no longer grows, so the address stays valid after the step.
    const Run* failed = nullptr;
    const ErrorCode error = RunAsOneStep(stepName, step, [&] {
        for (const Run& run : runs)
            if (ErrorCode e = run.provider->AccessProperties(run.request.get(), target); e != kNoError) {
                failed = &run;
                return e;
            }
        return kNoError;
    });
    if (error == kNoError)
        return {};
    // No run is marked when an exception was thrown or when only ending the sequence failed. The
    // first property in sorted order is then blamed, without a request to consult.
    ScriptOutcome failure = failed
        ? FailureOf(error, type, failed->firstCode, failed->request.get(), step.own)
        : FailureOf(error, type, values[0].first->code, nullptr, step.own);
    if (!step.thrown.empty())
        failure.message += " " + step.thrown;
    return failure;
}

ScriptOutcome ScriptDispatcher::Call(const ScriptName& method, ScriptID providerType,
    const ScriptList& targets, std::vector<std::pair<ScriptID, ScriptData>>&& parameters)
{
    // All targets are checked before any work, so one deleted object stops the call with nothing
    // done to the others.
    for (const InterfacePtr<IScript>& target : targets)
        if (ScriptOutcome dead = CheckAlive(target.get()); dead.Failed())
            return dead;
    InterfacePtr<IScriptProvider> provider = Provider(providerType);
    if (!provider)
        return NoProvider(providerType, method.name);
    ScriptRequest request(ScriptRequest::Access::kMethod, Context());
    // The request names the element type because one provider interface serves many object types.
    request.SetRequestElement(providerType);
    for (auto& [code, value] : parameters)
        request.AddRequestValue(code, std::move(value));
    // The provider gets all targets in one call, so a method on several objects is still one undo
    // step.
    auto work = [&] { return provider->HandleMethodOnObjects(method.code, &request, targets); };
    StepFailure step;
    ErrorCode error = kNoError;
    // Flagged methods run without a command sequence around them. The work is done before
    // TakeGlobalError starts, so the global error it sets is still picked up and cleared.
    if (method.flags & ScriptNameFlag::kNoTransaction)
        error = TakeGlobalError(work(), step);
    else
        error = RunAsOneStep(method.name, step, work);
    if (error != kNoError) {
        // A method that another provider answers is still the target's to the script.
        const ScriptID namedType = method.elementType != ScriptID{} && !targets.empty() && targets[0]
            ? targets[0]->GetObjectTypeID()
            : providerType;
        ScriptOutcome failure = FailureOf(error, namedType, method.code, &request, step.own);
        if (!step.thrown.empty())
            failure.message += " " + step.thrown;
        return failure;
    }
    ScriptOutcome outcome;
    // Only answers filed under the method's own code become results, in the order given. There may
    // be none: undo with an empty history succeeds with no values.
    for (const ScriptRequest::Answer& answer : request.GetAnswers())
        if (answer.code == method.code)
            outcome.values.push_back(answer.value);
    return outcome;
}

// The common frame of Count, Element and ElementNamed: it checks the parent, finds the provider of
// the element type and passes the lookup one empty value to fill. A lookup that finds nothing but
// reports no error therefore succeeds with one empty value.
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
            // The count has no error code of its own, so this lookup does not fail once a provider
            // is found.
            out.SetInt32(provider.GetNumObjects(&request, parent));
            return kNoError;
        });
}

ScriptOutcome ScriptDispatcher::Element(IScript* parent, ScriptID elementType, int32 index)
{
    return LookUp(
        parent, elementType, [&](IScriptProvider& provider, ScriptRequest& request, ScriptData& out) {
            ScriptList found;
            // The index goes to the provider unchanged, and the provider decides which values are
            // valid.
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
            // Unlike the lookup by index, this one passes its name and gets its result through the
            // request, filed under the element type.
            if (ErrorCode error = provider.GetObjectByName(&request, parent); error != kNoError)
                return error;
            if (const ScriptData* list = request.FindAnswer(elementType)) {
                ScriptData::List objects;
                InterfacePtr<IScript> object;
                // The answer is a list, of which only the first object is returned. If the list is
                // empty or holds something else, the result stays empty.
                if (list->GetList(objects) == kNoError && !objects.empty()
                    && objects.front().GetObject(object) == kNoError && object)
                    out.SetObject(object);
            }
            return kNoError;
        });
}
