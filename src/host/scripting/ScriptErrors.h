#pragma once
// The error codes that script providers and the scripting engine give back.

#include "host/base/Types.h"

/// A set of a property that can only be read.
inline constexpr ErrorCode kScriptReadOnlyPropertyError = 0x7701;
/// The target object has been deleted.
inline constexpr ErrorCode kScriptTargetDeletedError = 0x770c;
/// A value or parameter of the wrong type, or one that is missing.
inline constexpr ErrorCode kScriptBadParameterError = 0x770d;
/// A value out of range: also a number that is not finite or does not fit.
inline constexpr ErrorCode kScriptBadValueError = 0x7711;
/// The object, or the preferences behind it, is missing.
inline constexpr ErrorCode kScriptMissingObjectError = 0x7796;
/// The property or method does not apply to the object: also a name that the object lacks.
inline constexpr ErrorCode kScriptInapplicablePropertyError = 0x7797;
/// The object cannot be deleted.
inline constexpr ErrorCode kScriptUndeletableObjectError = 0x7799;
