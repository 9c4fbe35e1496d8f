/*
 * Finds the sentence ending for a script error by a linear search of a constant table.
 */
#include "app/resources/ScriptErrorTexts.h"

#include "host/scripting/ScriptErrors.h"

#include <array>
#include <utility>

namespace {
// The count is part of the type, so a ninth pair does not compile until 8 is raised. The texts are
// literals, so a returned view stays valid.
constexpr std::array<std::pair<ErrorCode, std::string_view>, 8> kTexts{{
    {kScriptReadOnlyPropertyError, "is read-only: do not set it"},
    {kScriptTargetDeletedError, "refers to a deleted object: use one that still exists"},
    {kScriptBadParameterError, "got a value of the wrong kind"},
    {kScriptBadValueError, "got a value out of range"},
    {kScriptMissingObjectError, "refers to an object that is missing"},
    {kScriptInapplicablePropertyError, "does not apply to this object"},
    {kScriptUndeletableObjectError, "was refused: the object cannot be deleted"},
    {kGenericFailure, "failed"},
}};
} // namespace

std::string_view ScriptErrorText(ErrorCode error)
{
    for (const auto& [code, text] : kTexts)
        if (code == error)
            return text;
    return {};
}
