#pragma once
// Labels that scripts attach to an object, by key.

#include "host/base/VokString.h"
#include "host/items/ItemInterfaceIDs.h"
#include "host/om/IVokUnknown.h"

#include <string>
#include <utility>
#include <vector>

/// Every label of an object: key and text, in key order.
using ScriptLabelTags = std::vector<std::pair<std::string, std::string>>;

class IScriptLabel : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_ISCRIPTLABEL;
    /// The key of the one label that scripts see as an object's label.
    static constexpr const char* kDefaultScriptLabelKey = "Label";

    /// Empty when the object has no label under key.
    virtual VokString GetLabel(const std::string& key) const = 0;
    /// An empty value removes the label.
    virtual void SetLabel(const std::string& key, const VokString& value) = 0;
    virtual void GetTags(ScriptLabelTags& out) const = 0;
    /// Replaces every label; entries with an empty text are left out.
    virtual void SetTags(const ScriptLabelTags& tags) = 0;
};
