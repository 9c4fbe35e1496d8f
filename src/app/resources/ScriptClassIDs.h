/*
 * Holds the class and implementation IDs of the script dispatch, and the four-character codes that
 * ScriptNames.cpp pairs with the words a script writes. A code changed here changes in that table
 * as well, but not where it is spelled out as a literal.
 */
#pragma once
// Boss classes and implementations of the application's script dispatch, and the object
// types that the application answers.

#include "host/base/IDs.h"

inline constexpr ClassID kScriptManagerBoss{0x10700};
inline constexpr ClassID kApplicationScriptProviderBoss{0x10701};

inline constexpr ImplementationID kScriptManagerImpl{0x20700};
inline constexpr ImplementationID kApplicationScriptImpl{0x20701};
inline constexpr ImplementationID kApplicationScriptProviderImpl{0x20702};

namespace ScriptObjectType {
inline constexpr ScriptID kApplication = FourCC("capp");
inline constexpr ScriptID kDocument = FourCC("docu");
inline constexpr ScriptID kPage = FourCC("page");
inline constexpr ScriptID kSpread = FourCC("sprd");
// A type apart from kSpread, so the name table lists words that both have, such as "pages", under
// each.
inline constexpr ScriptID kMasterSpread = FourCC("mspr");
inline constexpr ScriptID kPreset = FourCC("cDsy");
inline constexpr ScriptID kDocumentPrefs = FourCC("docp");
inline constexpr ScriptID kMarginPrefs = FourCC("imgp");
inline constexpr ScriptID kGuidePrefs = FourCC("gudp");
inline constexpr ScriptID kGridPrefs = FourCC("grdp");
inline constexpr ScriptID kPasteboardPrefs = FourCC("pbdp");
inline constexpr ScriptID kViewPrefs = FourCC("viwp");
inline constexpr ScriptID kSection = FourCC("sctn");
inline constexpr ScriptID kFrame = FourCC("frme");
inline constexpr ScriptID kGuide = FourCC("guid");
} // namespace ScriptObjectType

namespace ApplicationScriptMethod {
// The name table flags undo, redo and save_defaults as running outside a transaction, so none
// becomes a step of the history.
inline constexpr ScriptID kUndo = FourCC("undo");
inline constexpr ScriptID kRedo = FourCC("redo");
inline constexpr ScriptID kSaveDefaults = FourCC("svdf");
} // namespace ApplicationScriptMethod

namespace ApplicationScriptProperty {
inline constexpr ScriptID kPageSizes = FourCC("pszs");
} // namespace ApplicationScriptProperty
