#pragma once
// The script dispatch of the application, for any scripting engine: it runs the requests that
// an engine makes by name on the providers of the object types, each set and method as one
// transaction and at most one undo step, and says what went wrong in a sentence. It holds no
// page logic: the providers answer.

#include "app/scripting/ScriptNames.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptManager.h"
#include "host/scripting/IScriptRequestData.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

/// The answer to one request: its values, or the error and a sentence that says what to mend.
struct ScriptOutcome {
    ErrorCode error = kNoError;
    std::string message;
    std::vector<ScriptData> values;

    bool Failed() const { return error != kNoError; }
};

class ScriptDispatcher {
public:
    /// Requests of scripts of that version. Without a running application there is no
    /// manager, and every request fails.
    explicit ScriptDispatcher(FormatID version);
    ~ScriptDispatcher();
    ScriptDispatcher(const ScriptDispatcher&) = delete;
    ScriptDispatcher& operator=(const ScriptDispatcher&) = delete;

    ScriptInfo::RequestContext Context(bool multiProperty = false) const;
    IScriptManager* Manager() const { return fManager.get(); }
    /// The application's script object, the root of what scripts reach.
    InterfacePtr<IScript> Application() const;

    /// Reads the properties of the target, one value each (empty when a provider gave none).
    ScriptOutcome Get(IScript* target, std::span<const ScriptName* const> properties);
    /// Sets the properties in the order of the name tables, as one step.
    ScriptOutcome Set(IScript* target, std::vector<std::pair<const ScriptName*, ScriptData>> values);
    /// Calls a method of the provider of providerType on the targets, as one step (unless the
    /// method runs outside transactions). The values are what the method gave back, in order.
    ScriptOutcome Call(const ScriptName& method, ScriptID providerType, const ScriptList& targets,
        std::vector<std::pair<ScriptID, ScriptData>>&& parameters);

    /// The parent's elements of the type: their number; the one at a script index (counting
    /// from the index base, negative from the end), or an empty value; the one of a name.
    ScriptOutcome Count(IScript* parent, ScriptID elementType);
    ScriptOutcome Element(IScript* parent, ScriptID elementType, int32 index);
    ScriptOutcome ElementNamed(IScript* parent, ScriptID elementType, const std::string& name);

    /// A failure found before any request, such as a value that does not convert.
    ScriptOutcome Failure(
        ErrorCode error, ScriptID objectType, std::string_view name, std::string_view detail = {}) const;
    /// The same for a value given to the entry, which may be a name of another object type
    /// that a method takes as its parameter (documents:add{orientation = ...}).
    ScriptOutcome ValueFailure(
        ErrorCode error, ScriptID objectType, const ScriptName& entry, std::string_view detail) const;
    /// A name that the object type lacks, as a property, a parameter or anything at all.
    ScriptOutcome UnknownName(
        ScriptID objectType, std::string_view name, ScriptNameKind kind = ScriptNameKind::kObjectType) const;
    /// A method given more values without a name than it takes (values), or its named
    /// parameters in more than one table (tables).
    ScriptOutcome ExtraArguments(const ScriptName& method, ScriptID objectType, int values, int tables) const;
    /// Fails when the object has been deleted.
    ScriptOutcome CheckAlive(IScript* object) const;

private:
    InterfacePtr<IScriptProvider> Provider(ScriptID objectType) const;
    ScriptOutcome NoProvider(ScriptID objectType, std::string_view name) const;
    /// A lookup among the parent's elements of the type: lookup(provider, request, value)
    /// gives the one value of the outcome, or its error. A dead parent, or a type that no
    /// provider answers, fails first.
    template <class Lookup> ScriptOutcome LookUp(IScript* parent, ScriptID elementType, Lookup&& lookup);
    /// The failure of a request about a property, parameter or method: the one the provider
    /// reported, else about. own is the message that a command of the request set.
    ScriptOutcome FailureOf(ErrorCode error, ScriptID objectType, ScriptID about,
        const class ScriptRequest* request, std::string_view own = {}) const;
    /// The sentence of a failure of the name (entry, when the tables have it), with what to give:
    /// given is the value the script gave, when known.
    ScriptOutcome Describe(ErrorCode error, ScriptID objectType, std::string_view name,
        const ScriptName* entry, std::string_view detail, std::string_view own,
        const ScriptData* given) const;

    FormatID fVersion;
    InterfacePtr<IScriptManager> fManager;
};
