#pragma once
// The providers that serve the layout preferences of documents and of the application to
// scripts, and the script codes of their objects.

#include "host/base/IDs.h"

inline constexpr ImplementationID kDocPrefsScriptProviderImpl{0x5d3};
inline constexpr ImplementationID kGridPrefsScriptProviderImpl{0x5d4};
inline constexpr ImplementationID kPasteboardPrefsScriptProviderImpl{0x5d5};
inline constexpr ImplementationID kGuidePrefsScriptProviderImpl{0x5d6};
inline constexpr ImplementationID kViewPrefsScriptProviderImpl{0x5d7};
inline constexpr ImplementationID kMarginPrefsScriptProviderImpl{0x5d8};

/// Each preference object's type and the property of its parent that reaches it.
namespace PrefsScriptCode {
inline constexpr ScriptID kDocPrefsType = FourCC("docp");
inline constexpr ScriptID kDocPrefsProperty = FourCC("dcpp");
inline constexpr ScriptID kGridPrefsType = FourCC("grdp");
inline constexpr ScriptID kGridPrefsProperty = FourCC("grpp");
inline constexpr ScriptID kGuidePrefsType = FourCC("gudp");
inline constexpr ScriptID kGuidePrefsProperty = FourCC("gdpp");
inline constexpr ScriptID kMarginPrefsType = FourCC("imgp");
inline constexpr ScriptID kMarginPrefsProperty = FourCC("impp");
inline constexpr ScriptID kPasteboardPrefsType = FourCC("pbdp");
inline constexpr ScriptID kPasteboardPrefsProperty = FourCC("pBDP");
inline constexpr ScriptID kViewPrefsType = FourCC("viwp");
inline constexpr ScriptID kViewPrefsProperty = FourCC("vwpp");
} // namespace PrefsScriptCode
