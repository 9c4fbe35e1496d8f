#pragma once
// The scripting face of a model object: its object type, its parent in the scripting object
// tree, and the labels that scripts attach to it.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"
#include "host/scripting/ScriptInfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IDataBase;

/// Every label of an object: key and text, in key order.
using ScriptLabelTags = std::vector<std::pair<std::string, std::string>>;

class IScript : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7703};

    virtual ScriptID GetObjectTypeID() const = 0;
    /// A counted reference to the parent as that interface; nullptr when there is none or it
    /// lacks the interface.
    virtual IVokUnknown* QueryParentObject(VokIID iid, const ScriptInfo::RequestContext& context) const = 0;

    /// The database in which the object and its relatives live; nullptr for none.
    virtual IDataBase* GetDataBase(const ScriptInfo::RequestContext& context) const = 0;
    virtual bool16 IsObjectType(ScriptID type, const ScriptInfo::RequestContext& context) const = 0;
    /// True once the object is no longer part of its database.
    virtual bool16 HasBeenDeleted(const ScriptInfo::RequestContext& context) const = 0;

    /// The label under key; the empty key is the one that scripts call `label`.
    virtual VokString GetScriptLabel(std::string_view key = {}) const = 0;
    /// Records the change for undo. An empty text removes the label.
    virtual void SetScriptLabel(const VokString& text, std::string_view key = {}) = 0;
    /// Every label of the object, the one scripts call `label` under the empty key.
    virtual void GetTags(ScriptLabelTags& out) const = 0;
    /// Replaces every label, recording the change for undo; entries with an empty text are left
    /// out.
    virtual void SetTags(const ScriptLabelTags& tags) = 0;
};
