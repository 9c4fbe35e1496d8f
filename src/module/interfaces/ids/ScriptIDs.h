#pragma once
// The module's script objects and providers, and the script codes they answer.

#include "host/base/IDs.h"

inline constexpr ImplementationID kSpreadScriptProviderImpl{0x5c7};
inline constexpr ImplementationID kSpreadScriptImpl{0x5c8};
inline constexpr ImplementationID kPageScriptProviderImpl{0x5ca};
inline constexpr ImplementationID kPageScriptImpl{0x5cb};

namespace PageScriptCode {
inline constexpr ScriptID kPageType = FourCC("page");
inline constexpr ScriptID kSpreadType = FourCC("sprd");
inline constexpr ScriptID kMasterSpreadType = FourCC("mspr");
inline constexpr ScriptID kDocumentType = FourCC("docu");

inline constexpr ScriptID kBindingLocation = FourCC("BnLc");
inline constexpr ScriptID kIsland = FourCC("ilnd");
inline constexpr ScriptID kAllowShuffle = FourCC("Shfl");
inline constexpr ScriptID kTransform = FourCC("ITra");
inline constexpr ScriptID kPageCount = FourCC("PagC");
inline constexpr ScriptID kShowMasterItems = FourCC("smsi");
} // namespace PageScriptCode
