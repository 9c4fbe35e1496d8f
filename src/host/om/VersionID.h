#pragma once
// The version of one plug-in's stored data. A document file records it for every plug-in
// whose data it holds, so that a later program can tell old data from new.

#include "host/base/IDs.h"
#include "host/om/HostIDs.h"

#include <algorithm>
#include <compare>
#include <span>

struct VersionID {
    PluginID plugin;
    int32 major = 0;
    int32 minor = 0;

    constexpr auto operator<=>(const VersionID&) const = default;
    /// Whether this version of the same plug-in's data is later than other.
    constexpr bool IsNewerThan(const VersionID& other) const
    {
        return major != other.major ? major > other.major : minor > other.minor;
    }
};

/// The version of plugin among versions; nullptr when they have none of it.
inline const VersionID* FindVersion(std::span<const VersionID> versions, PluginID plugin)
{
    auto it = std::find_if(
        versions.begin(), versions.end(), [&](const VersionID& v) { return v.plugin == plugin; });
    return it == versions.end() ? nullptr : &*it;
}

/// The format of the data of the host's and the application's own implementations. 1.1: pages,
/// spreads and frames keep their labels with their script objects alone. 1.2: a ruler guide
/// keeps the colour it was made with. 1.3: a page's master record lost its unread flag that the
/// page overrides its master's items.
inline constexpr VersionID kHostFormatVersion{kHostPluginID, 1, 3};
