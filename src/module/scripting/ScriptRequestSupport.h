#pragma once
// What the script providers share in answering a request: the request's value and the return
// value, boolean and matrix properties, lists of numbers, the errors reported through the
// host's reporter, one command sequence for a request, and the owner of an object.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/scripting/ScriptData.h"

#include <functional>
#include <span>

namespace ScriptSupport {
void Answer(IScriptRequestData* request, IScript* target, ScriptID property, const ScriptData& value);
/// The request's value for the property. A request without one, or with an empty one (a
/// script's nil), reports the missing value: error receives the report's code and the value
/// is empty.
ScriptData RequestValue(IScriptRequestData* request, ScriptID property, ErrorCode& error);

/// A boolean property: a get answers current; a set hands the request's value to set, whose
/// result is the set's (a value that is no boolean is the conversion's error). Other accesses do
/// nothing.
ErrorCode AccessBoolean(IScriptRequestData* request, IScript* target, ScriptID property, bool16 current,
    const std::function<ErrorCode(bool16 value)>& set);

/// Reads a list of exactly out.size() finite numbers into out. A value that is no list, and a
/// number that is none, are reported; a list of another length is reported as lengthError
/// (kScriptBadValueError reports the value).
ErrorCode ReadReals(IScriptRequestData* request, ScriptID property, const ScriptData& value,
    std::span<VokReal> out, ErrorCode lengthError);
/// Answers the numbers as a list of plain numbers.
void AnswerReals(
    IScriptRequestData* request, IScript* target, ScriptID property, std::span<const VokReal> values);

/// The target's matrix as its six values {a, b, c, d, tx, ty}: a get answers them, a set takes
/// six finite numbers of a matrix that can be inverted and gives it to the target through the
/// transform command. Other accesses fail.
ErrorCode AccessTransform(ScriptID property, IScriptRequestData* request, IScript* target);

/// Each reports through the host's reporter and answers its error; without one the plain
/// error of the kind.
ErrorCode ReportParameter(IScriptRequestData* request, ScriptID property, ErrorCode error);
ErrorCode ReportMissing(IScriptRequestData* request, ScriptID property);
ErrorCode ReportBadValue(IScriptRequestData* request, ScriptID property, const ScriptData& value);
ErrorCode ReportReadOnly(IScriptRequestData* request, ScriptID property);

/// Runs the work in one command sequence. A failure becomes the global error (unless a command
/// set one) before the sequence ends, so that all of it is taken back; the result is the work's error, else
/// what ending the sequence answered.
template <class Work> ErrorCode InSequence(Work&& work)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    const ErrorCode error = work();
    // A command's own error and message, when it set one, stay the ones reported.
    if (error != kNoError)
        ErrorUtils::KeepFirstError(error);
    const ErrorCode ended = CmdUtils::EndCommandSequence(sequence);
    return error != kNoError ? error : ended;
}

/// The object's owner; empty for no object.
InterfacePtr<IScript> QueryOwner(const IScript* object, const IScriptRequestData* request);
} // namespace ScriptSupport
