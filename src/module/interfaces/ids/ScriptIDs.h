#pragma once
// The module's script objects and providers, and the script codes they answer.

#include "host/base/IDs.h"
#include "host/scripting/ScriptingIDs.h"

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

// Page properties.
inline constexpr ScriptID kDocumentOffset = FourCC("DCof");
inline constexpr ScriptID kPageName = FourCC("pnam");
inline constexpr ScriptID kPageBounds = FourCC("pbnd");
inline constexpr ScriptID kGeometricBounds = FourCC("gbnd");
inline constexpr ScriptID kResolution = FourCC("pppi");
inline constexpr ScriptID kColorLabel = FourCC("pgcl");
inline constexpr ScriptID kOptionalPage = FourCC("OpPg");
inline constexpr ScriptID kLayoutPolicy = FourCC("LPol");
inline constexpr ScriptID kSnapshotBlending = FourCC("SnBl");
inline constexpr ScriptID kAppliedStyle = FourCC("pgTs");
inline constexpr ScriptID kPageSide = FourCC("PgSd");
inline constexpr ScriptID kNumbering = FourCC("PgDt");
inline constexpr ScriptID kSection = FourCC("SnAd");
inline constexpr ScriptID kPrefixedSection = FourCC("SnNl");

// Values of colour labels: none, and the master's label.
inline constexpr ScriptID kNoColorLabel = FourCC("nada");
inline constexpr ScriptID kNoneColorLabel = FourCC("none");
inline constexpr ScriptID kMasterColorLabel = FourCC("PCfm");
/// A layout policy that a set leaves as it is.
inline constexpr ScriptID kKeepLayoutPolicy = FourCC("LPPr");

// Page methods and their parameters.
inline constexpr ScriptID kTakeSnapshot = FourCC("LSnw");
inline constexpr ScriptID kDeleteSnapshot = FourCC("LSde");
inline constexpr ScriptID kDeleteAllSnapshots = FourCC("LSda");
inline constexpr ScriptID kBindingParameter = FourCC("BinD");
inline constexpr ScriptID kLeftBinding = FourCC("left");
inline constexpr ScriptID kRightBinding = FourCC("rght");
/// The parameter under which a reference of the wrong type is reported: the reference itself.
inline constexpr ScriptID kReferenceObject = ScriptLocation::kReferenceParameter;
} // namespace PageScriptCode
