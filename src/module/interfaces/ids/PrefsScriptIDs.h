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

/// The codes of the page set-up, margin and column properties, which documents, the
/// application and presets answer alike, and of their enumerations.
namespace PrefsScriptCode {
inline constexpr ScriptID kPageSize = FourCC("psiz");
inline constexpr ScriptID kPageWidth = FourCC("pwdt");
inline constexpr ScriptID kPageHeight = FourCC("phgt");
inline constexpr ScriptID kOrientation = FourCC("pori");
inline constexpr ScriptID kPageCount = FourCC("nump");
inline constexpr ScriptID kStartPageNumber = FourCC("spno");
inline constexpr ScriptID kFacingPages = FourCC("ppsd");
inline constexpr ScriptID kIntent = FourCC("RCin");
inline constexpr ScriptID kBleedTop = FourCC("bldt");
inline constexpr ScriptID kBleedBottom = FourCC("bldb");
inline constexpr ScriptID kBleedInside = FourCC("bldi");
inline constexpr ScriptID kBleedOutside = FourCC("bldo");
inline constexpr ScriptID kBleedUniform = FourCC("bldu");
inline constexpr ScriptID kSlugTop = FourCC("slgt");
inline constexpr ScriptID kSlugBottom = FourCC("slgb");
inline constexpr ScriptID kSlugInside = FourCC("slgi");
inline constexpr ScriptID kSlugOutside = FourCC("slgo");
inline constexpr ScriptID kSlugUniform = FourCC("slgu");
inline constexpr ScriptID kMasterTextFrame = FourCC("MsTx");
inline constexpr ScriptID kPrimaryTextFrame = FourCC("PrTx");
inline constexpr ScriptID kColumnDirection = FourCC("cold");
inline constexpr ScriptID kWide = FourCC("wide");
inline constexpr ScriptID kHigh = FourCC("high");
inline constexpr ScriptID kPrintIntent = FourCC("intp");
inline constexpr ScriptID kWebIntent = FourCC("intw");
inline constexpr ScriptID kHorizontal = FourCC("horz");
inline constexpr ScriptID kVertical = FourCC("vert");
inline constexpr ScriptID kColumnCount = FourCC("colc");
inline constexpr ScriptID kColumnGutter = FourCC("colg");
} // namespace PrefsScriptCode
