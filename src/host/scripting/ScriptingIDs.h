#pragma once
// IDs of the host's scripting services and the script codes that every object shares.

#include "host/base/IDs.h"

inline constexpr ImplementationID kScriptSupportUtilsImpl{0x10700};
inline constexpr ImplementationID kScriptErrorReportUtilsImpl{0x10701};
inline constexpr ImplementationID kSingletonScriptImpl{0x10702};

/// The boss of the singleton script objects that preference providers hand out.
inline constexpr ClassID kPrefsScriptObjectBoss{0x770a};

/// Matches every object type in lookups of names and providers.
inline constexpr ScriptID kAnyObjectType{0};
/// No script code: what an enumeration holds before a value is read into it.
inline constexpr ScriptID kInvalidScriptID{0};

/// Properties that the bases answer for every object.
namespace ScriptProperty {
inline constexpr ScriptID kID = FourCC("ID  ");
inline constexpr ScriptID kParent = FourCC("pare");
inline constexpr ScriptID kLabel = FourCC("labl");
inline constexpr ScriptID kIndex = FourCC("pidx");
inline constexpr ScriptID kClass = FourCC("pcls");
} // namespace ScriptProperty

/// Methods and parameters of creation and movement.
namespace ScriptMethod {
inline constexpr ScriptID kCreate = FourCC("crel");
inline constexpr ScriptID kDelete = FourCC("delo");
inline constexpr ScriptID kDuplicate = FourCC("dupe");
inline constexpr ScriptID kMove = FourCC("move");
/// A method's parameter given without a name: doc:save("a.quire").
inline constexpr ScriptID kDirectParameter = FourCC("----");
} // namespace ScriptMethod

namespace ScriptLocation {
/// Parameters: where an object goes, and the object that the place is relative to.
inline constexpr ScriptID kLocationParameter = FourCC("loca");
inline constexpr ScriptID kReferenceParameter = FourCC("rfob");
inline constexpr ScriptID kAfter = FourCC("afte");
inline constexpr ScriptID kBefore = FourCC("befo");
inline constexpr ScriptID kBeginning = FourCC("bgng");
inline constexpr ScriptID kEnd = FourCC("end ");
/// No location given: creation treats it as the end.
inline constexpr ScriptID kUnknown = FourCC("Unkn");
} // namespace ScriptLocation
