/*
 * Fixes the numeric identifiers and four-character codes that the application's script objects and
 * their providers are known by. The class and implementation IDs tie classes to numbers, as when
 * SectionScript.cpp passes two of them to its registration macros. The codes in AppScriptCode are
 * what a provider compares with an incoming method, parameter or property, and what it hands back
 * as an enumeration value. Nothing here holds state. Everything is a compile-time constant, so
 * other constants, such as the style table in SectionScript.cpp, can be built from it.
 */
#pragma once
// Boss classes and implementations of the script objects that the application answers and of
// the providers it hands the module's objects to.

#include "host/base/IDs.h"

// The class IDs run without gaps from 0x10c00 to 0x10c08, one number for each boss. A further boss
// needs a number not used here, because two names with the same value could not be told apart.
inline constexpr ClassID kPageScriptProviderBoss{0x10c00};
inline constexpr ClassID kSpreadScriptProviderBoss{0x10c01};
inline constexpr ClassID kDocumentScriptProviderBoss{0x10c02};
inline constexpr ClassID kMasterScriptProviderBoss{0x10c03};
inline constexpr ClassID kSectionScriptProviderBoss{0x10c04};
inline constexpr ClassID kFrameScriptProviderBoss{0x10c05};
inline constexpr ClassID kGuideScriptProviderBoss{0x10c06};
inline constexpr ClassID kDrawingScriptProviderBoss{0x10c07};
inline constexpr ClassID kPageItemsScriptProviderBoss{0x10c08};

// The implementation IDs count separately from the class IDs, so one cannot be worked out from the
// other: the section provider's boss is 0x10c04, while its implementation is 0x20c0a. Look up both
// by name.
inline constexpr ImplementationID kSetItemTransformCmdImpl{0x20c00};
inline constexpr ImplementationID kTransformValuesCmdDataImpl{0x20c01};
inline constexpr ImplementationID kSetSpreadMasterFlagCmdImpl{0x20c02};
inline constexpr ImplementationID kDocumentScriptImpl{0x20c03};
inline constexpr ImplementationID kMasterSpreadScriptImpl{0x20c04};
inline constexpr ImplementationID kSectionScriptImpl{0x20c05};
inline constexpr ImplementationID kFrameScriptImpl{0x20c06};
inline constexpr ImplementationID kGuideScriptImpl{0x20c07};
inline constexpr ImplementationID kDocumentScriptProviderImpl{0x20c08};
inline constexpr ImplementationID kMasterScriptProviderImpl{0x20c09};
inline constexpr ImplementationID kSectionScriptProviderImpl{0x20c0a};
inline constexpr ImplementationID kFrameScriptProviderImpl{0x20c0b};
inline constexpr ImplementationID kGuideScriptProviderImpl{0x20c0c};
inline constexpr ImplementationID kDrawingScriptProviderImpl{0x20c0d};
inline constexpr ImplementationID kPageItemsScriptProviderImpl{0x20c0e};

/// The codes of what the application answers about documents, masters and drawing. The
/// names behind them are in the script name table.
namespace AppScriptCode {
/// The object type whose provider draws spreads and documents into files.
inline constexpr ScriptID kDrawingType = FourCC("cDrw");

// A code is matched as a whole value, so its spelling counts down to the case of each letter.
// Changing one changes what scripts must send to reach the same method or parameter.
inline constexpr ScriptID kOpen = FourCC("open");
/// The preset a new document is made from.
inline constexpr ScriptID kPreset = FourCC("prst");
inline constexpr ScriptID kSave = FourCC("save");
inline constexpr ScriptID kClose = FourCC("clos");
inline constexpr ScriptID kDraw = FourCC("draw");
inline constexpr ScriptID kPagesIn = FourCC("pgin");
inline constexpr ScriptID kPageRange = FourCC("pgrg");
inline constexpr ScriptID kName = FourCC("pnam");

inline constexpr ScriptID kZoom = FourCC("DRzm");
inline constexpr ScriptID kMode = FourCC("DRmd");
inline constexpr ScriptID kOutput = FourCC("DRou");
inline constexpr ScriptID kModeNormal = FourCC("DMno");
inline constexpr ScriptID kModePreview = FourCC("DMpv");
inline constexpr ScriptID kModeBleed = FourCC("DMbl");
inline constexpr ScriptID kModeSlug = FourCC("DMsl");

// What a new document is made with.
inline constexpr ScriptID kPageSize = FourCC("psiz");
inline constexpr ScriptID kPageWidth = FourCC("pwdt");
inline constexpr ScriptID kPageHeight = FourCC("phgt");
inline constexpr ScriptID kOrientation = FourCC("pori");
inline constexpr ScriptID kLandscape = FourCC("wide");
inline constexpr ScriptID kFacingPages = FourCC("ppsd");
inline constexpr ScriptID kBinding = FourCC("pbin");
inline constexpr ScriptID kLeftToRight = FourCC("ltrb");
inline constexpr ScriptID kRightToLeft = FourCC("rtlb");
inline constexpr ScriptID kPageCount = FourCC("nump");
inline constexpr ScriptID kStartPageNumber = FourCC("spno");
inline constexpr ScriptID kIntent = FourCC("RCin");
inline constexpr ScriptID kIntentPrint = FourCC("intp");
inline constexpr ScriptID kIntentWeb = FourCC("intw");
inline constexpr ScriptID kIntentDigital = FourCC("intd");
inline constexpr ScriptID kBleedUniform = FourCC("bldu");
inline constexpr ScriptID kBleedTop = FourCC("bldt");
inline constexpr ScriptID kBleedBottom = FourCC("bldb");
inline constexpr ScriptID kBleedInside = FourCC("bldi");
inline constexpr ScriptID kBleedOutside = FourCC("bldo");
inline constexpr ScriptID kSlugUniform = FourCC("slgu");
inline constexpr ScriptID kSlugTop = FourCC("slgt");
inline constexpr ScriptID kSlugBottom = FourCC("slgb");
inline constexpr ScriptID kSlugInside = FourCC("slgi");
inline constexpr ScriptID kSlugOutside = FourCC("slgo");
// The case matters here: kMarginBottom is "marb" and kStyleArabic further down is "Marb", two
// different codes that differ in their first letter only.
inline constexpr ScriptID kMarginTop = FourCC("mart");
inline constexpr ScriptID kMarginBottom = FourCC("marb");
inline constexpr ScriptID kMarginLeft = FourCC("marl");
inline constexpr ScriptID kMarginRight = FourCC("marr");
inline constexpr ScriptID kColumnCount = FourCC("colc");
inline constexpr ScriptID kColumnGutter = FourCC("colg");
inline constexpr ScriptID kColumnDirection = FourCC("cold");
inline constexpr ScriptID kVertical = FourCC("vert");
inline constexpr ScriptID kHorizontal = FourCC("horz");

/// The object type whose provider answers what the application adds to pages.
inline constexpr ScriptID kPageItemsType = FourCC("cPgI");
inline constexpr ScriptID kMaster = FourCC("pmas");
inline constexpr ScriptID kFrameBounds = FourCC("fbnd");
inline constexpr ScriptID kFramePage = FourCC("fpag");
inline constexpr ScriptID kFrameLocked = FourCC("lckd");
inline constexpr ScriptID kHorizontalConstraint = FourCC("hcon");
inline constexpr ScriptID kVerticalConstraint = FourCC("vcon");
inline constexpr ScriptID kConstraintPinStart = FourCC("LCps");
inline constexpr ScriptID kConstraintFixedSize = FourCC("LCfs");
inline constexpr ScriptID kConstraintPinEnd = FourCC("LCpe");
inline constexpr ScriptID kGuideOrientation = FourCC("gori");
inline constexpr ScriptID kGuidePosition = FourCC("gpos");

// These four codes each serve twice in SectionScriptProvider: as parameters when a section is
// created and as properties when one is read. A changed code therefore alters both sides at once.
// Of the four, only the page has to be given on creation; the others have defaults.
inline constexpr ScriptID kSectionPage = FourCC("spag");
inline constexpr ScriptID kSectionStart = FourCC("snum");
inline constexpr ScriptID kSectionPrefix = FourCC("spfx");
inline constexpr ScriptID kSectionStyle = FourCC("ssty");
// The eight styles travel as enumeration values of kSectionStyle. SectionScript.cpp lists them in
// a table whose positions are the NumberingStyle values, so a style added here also needs its
// entry there, at the matching position, before it can be read or set.
inline constexpr ScriptID kStyleArabic = FourCC("Marb");
inline constexpr ScriptID kStyleUpperRoman = FourCC("MRmu");
inline constexpr ScriptID kStyleLowerRoman = FourCC("MRml");
inline constexpr ScriptID kStyleUpperLetters = FourCC("MLru");
inline constexpr ScriptID kStyleLowerLetters = FourCC("MLrl");
inline constexpr ScriptID kStyleKanji = FourCC("MKji");
inline constexpr ScriptID kStyleThreeDigits = FourCC("MDlz");
inline constexpr ScriptID kStyleFourDigits = FourCC("MTlz");
} // namespace AppScriptCode
