#pragma once
// Helpers that every script provider needs: the top of the object tree, the owner and the
// workspace of an object, and the locations of creating and moving methods.

#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptRequestData.h"

class IScriptSupportUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7715};

    /// The application's script object; empty before the application runs.
    virtual InterfacePtr<IScript> QueryTopLevelScript(const ScriptInfo::RequestContext& context) const = 0;
    /// Whether the request is one of several properties accessed at once.
    virtual bool16 IsMultiPropertyAccess(const ScriptInfo::RequestContext& context) const = 0;
    /// The object that object belongs to: the document, or the application, at the root of its
    /// database; empty when that root is no script object.
    virtual InterfacePtr<IScript> QueryScriptOwner(
        const IScript* object, const ScriptInfo::RequestContext& context) const = 0;
    /// The workspace (the boss holding the preferences) of object's owner; empty when none.
    virtual InterfacePtr<IVokUnknown> QueryWorkspace(
        const IScript* object, const ScriptInfo::RequestContext& context) const = 0;

    /// Reads the location parameters of a create method: the location ('afte', 'befo', 'bgng',
    /// 'end ', or 'Unkn' when not given) and the reference (empty when not given). 'afte' and
    /// 'befo' need a reference. Answers the error code to give back.
    virtual ErrorCode ParseCreateLocation(IScript* target, IScriptRequestData* request, ScriptID objectType,
        ScriptID& location, InterfacePtr<IScript>& reference) const = 0;
    /// The same for move and duplicate: location and reference keep the values they come with
    /// when the request does not give them.
    virtual ErrorCode ParseMoveLocation(
        IScriptRequestData* request, ScriptID& location, InterfacePtr<IScript>& reference) const = 0;
};

/// Reports to the request what is wrong; each answers the code to give back.
class IScriptErrorReportUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x770c};

    /// kScriptBadParameterError: the request gives no value for the property.
    virtual ErrorCode ReportMissingValue(IScriptRequestData* request, ScriptID property) const = 0;
    /// error, for the parameter or property.
    virtual ErrorCode ReportParameterError(
        IScriptRequestData* request, ScriptID parameter, ErrorCode error) const = 0;
    /// kScriptBadValueError: the value is out of the property's range.
    virtual ErrorCode ReportBadValue(
        IScriptRequestData* request, ScriptID property, const ScriptData& value) const = 0;
    /// kScriptReadOnlyPropertyError.
    virtual ErrorCode ReportReadOnlyProperty(IScriptRequestData* request, ScriptID property) const = 0;
};
