#pragma once
// Typed 32-bit identifiers. The same number means different things in each space, so
// each space is its own type and no two convert into each other.

#include "host/base/Types.h"

#include <compare>
#include <cstddef>
#include <functional>

template <class Space> struct IDType {
    uint32 value = 0;

    constexpr IDType() = default;
    constexpr explicit IDType(uint32 v)
        : value(v)
    {
    }
    constexpr uint32 Get() const { return value; }
    constexpr auto operator<=>(const IDType&) const = default;
};

template <class Space> struct std::hash<IDType<Space>> {
    std::size_t operator()(IDType<Space> id) const noexcept { return std::hash<uint32>{}(id.value); }
};

using ClassID = IDType<struct ClassSpace>;
using VokIID = IDType<struct InterfaceSpace>;
using ImplementationID = IDType<struct ImplementationSpace>;
using ServiceID = IDType<struct ServiceSpace>;
using PluginID = IDType<struct PluginSpace>;
using ScriptID = IDType<struct ScriptSpace>;
using ActionID = IDType<struct ActionSpace>;
using UID = IDType<struct UIDSpace>;

inline constexpr ClassID kInvalidClass{0};
inline constexpr VokIID kInvalidInterfaceID{0};
/// Passed to PreDirty: "the implementation that calls".
inline constexpr ImplementationID kInvalidImpl{0};
inline constexpr PluginID kInvalidPlugin{0};
inline constexpr ServiceID kInvalidService{0};
inline constexpr UID kInvalidUID{0};
/// UID 1 is never an object: it is the colour label "follow master".
inline constexpr UID kFollowMasterColorUID{1};

/// A four-character script code, the first character in the most significant byte.
constexpr ScriptID FourCC(const char (&code)[5])
{
    return ScriptID{(uint32(uint8(code[0])) << 24) | (uint32(uint8(code[1])) << 16)
        | (uint32(uint8(code[2])) << 8) | uint32(uint8(code[3]))};
}
