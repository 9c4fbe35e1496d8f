#pragma once
// What a request knows of the script that makes it: the script's version, the script manager
// of its engine, and whether it is one of several properties asked for at once.

#include "host/base/Types.h"
#include "host/om/InterfacePtr.h"

#include <compare>

class IScriptManager;

/// A version as major and minor number; ordered major first.
struct FormatID {
    int32 major = 0;
    int32 minor = 0;
    constexpr auto operator<=>(const FormatID&) const = default;
};

namespace ScriptInfo {
inline constexpr FormatID kTov1ScriptVersion{1, 0};
inline constexpr FormatID kTov2ScriptVersion{2, 0};
inline constexpr FormatID kTov3ScriptVersion{3, 0};
inline constexpr FormatID kTov4ScriptVersion{4, 0};
inline constexpr FormatID kTov5ScriptVersion{5, 0};

class RequestContext {
public:
    RequestContext(FormatID version, IScriptManager* manager, bool multiProperty = false)
        : fVersion(version)
        , fManager(manager)
        , fMultiProperty(multiProperty)
    {
    }

    FormatID GetVersion() const { return fVersion; }
    /// Empty when the request comes from no engine.
    InterfacePtr<IScriptManager> QueryScriptManager() const;
    bool IsMultiPropertyAccess() const { return fMultiProperty; }

private:
    FormatID fVersion;
    IScriptManager* fManager;
    bool fMultiProperty;
};
} // namespace ScriptInfo
