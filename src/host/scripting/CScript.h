#pragma once
// The base of every script object: identity, the deletion test and the script labels, which
// it stores with its object.

#include "host/om/CVokUnknown.h"
#include "host/scripting/IScript.h"

#include <map>
#include <string>

class IVokStream;

class CScript : public CVokUnknown<IScript> {
public:
    explicit CScript(Boss* boss)
        : CVokUnknown<IScript>(boss)
    {
    }
    ~CScript() override = default;

    IDataBase* GetDataBase(const ScriptInfo::RequestContext& context) const override;
    bool16 IsObjectType(ScriptID type, const ScriptInfo::RequestContext& context) const override;
    bool16 HasBeenDeleted(const ScriptInfo::RequestContext& context) const override;
    VokString GetScriptLabel(std::string_view key = {}) const override;
    void SetScriptLabel(const VokString& text, std::string_view key = {}) override;
    void GetTags(ScriptLabelTags& out) const override;
    void SetTags(const ScriptLabelTags& tags) override;

    /// The labels: a count, then key and text of each, in key order.
    void ReadWrite(IVokStream* stream, ImplementationID id);

private:
    std::map<std::string, std::string, std::less<>> fLabels;
};

/// A script object whose parent is its owner as the script support utilities find it: the
/// document of its database.
class COwnedScript : public CScript {
public:
    using CScript::CScript;

    IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const override;
};
