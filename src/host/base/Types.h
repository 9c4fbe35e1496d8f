#pragma once
// Fixed-width scalars of the host API and the error codes every layer shares.

#include <cstdint>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

/// A 16-bit flag. In command data kBool16Unchanged means "leave the setting as it is".
using bool16 = uint16;
inline constexpr bool16 kFalse = 0;
inline constexpr bool16 kTrue = 1;
inline constexpr bool16 kBool16Unchanged = 0xFFFF;

using VokReal = double;

using ErrorCode = int32;
inline constexpr ErrorCode kNoError = 0;
inline constexpr ErrorCode kGenericFailure = 1;
/// A command boss that the object model cannot make.
inline constexpr ErrorCode kCommandNotCreatedError = 0x107;
/// Listener rounds that did not settle within their bound.
inline constexpr ErrorCode kMessageRoundsExhaustedError = 0x108;
