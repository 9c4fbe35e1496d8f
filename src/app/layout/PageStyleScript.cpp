// A page style as scripts see it: an object of its own type whose parent is its document.

#include "app/layout/PageStyleIDs.h"
#include "app/scripting/ScriptNames.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScript.h"

namespace {

class PageStyleScript final : public COwnedScript {
public:
    using COwnedScript::COwnedScript;

    ScriptID GetObjectTypeID() const override { return kPageStyleScriptType; }
};

constexpr ScriptName kNames[] = {
    {kPageStyleScriptType, "page_style", kPageStyleScriptType, ScriptNameKind::kObjectType},
};

[[maybe_unused]] const bool kNamesAdded = ScriptNames::Add(kNames);

} // namespace

HOST_PERSIST_IMPLEMENTATION(PageStyleScript, kPageStyleScriptImpl);
