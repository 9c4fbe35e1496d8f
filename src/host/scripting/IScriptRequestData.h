#pragma once
// One request of a script to a provider: what is asked (a get or set of properties, a method
// with its parameters, a lookup of elements), and where the answers go.

#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/scripting/ScriptData.h"

#include <string>
#include <vector>

using ScriptList = std::vector<InterfacePtr<IScript>>;

class IScriptRequestData {
public:
    virtual ~IScriptRequestData() = default;

    /// The value that a set gives the property, or a method's parameter; out is left as it
    /// is and kScriptBadParameterError answered when the request has none.
    virtual ErrorCode GetRequestValue(ScriptID code, ScriptData& out) const = 0;
    /// An answer of the request for the target, under a property or method code.
    virtual void AddReturnValue(IScript* target, ScriptID code, const ScriptData& value) = 0;
    /// The request failed for the targets of a method on several objects, or in the property
    /// or method named: a report of the same error made before is kept.
    virtual void ReportObjectsError(const ScriptList& targets, ScriptID method, ErrorCode error) = 0;

    /// The object type of the elements that a lookup asks for.
    virtual ScriptID GetRequestElement() const = 0;
    virtual bool16 IsGetAccess() const = 0;
    virtual bool16 IsSetAccess() const = 0;
    /// The name that a lookup by name asks for.
    virtual ErrorCode GetRequestName(ScriptData& out) const = 0;
    virtual const ScriptInfo::RequestContext& GetContext() const = 0;

    /// The properties that a get or set names, in the order they are to be accessed.
    virtual const std::vector<ScriptID>& GetRequestProperties() const = 0;

    /// Says what went wrong and about which property or parameter, so that the engine can
    /// tell the script what to mend. The last report counts.
    virtual void ReportError(ErrorCode error, ScriptID about, std::string detail) = 0;
};
