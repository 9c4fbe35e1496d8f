#pragma once
// The names that scripts use and the four-character codes that the providers answer. The
// tables themselves are resources (app/resources/ScriptNames.cpp); a set of several properties
// applies them in the order of the tables.

#include "host/base/IDs.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptNameKind : int32 {
    /// The name of an object type itself ("page").
    kObjectType,
    kProperty,
    kMethod,
    /// A collection of objects of the element type under the object.
    kElements,
    /// The one object of the element type under the object.
    kSingleton,
    /// A parameter of the object type's methods (kAnyObjectType: of every method).
    kParameter,
};

namespace ScriptNameFlag {
/// The method is called on an object, with the object as its target.
inline constexpr uint32 kOnObject = 1;
/// The method is called on a collection of the type: the collection's parent is the target,
/// or, for move and duplicate, a list of objects given first.
inline constexpr uint32 kOnCollection = 2;
/// The method runs outside any transaction (undo and redo themselves).
inline constexpr uint32 kNoTransaction = 4;
/// A property whose enumeration names some values only: any other text passes as text (a
/// colour label names a swatch).
inline constexpr uint32 kOpenEnumeration = 8;
/// A property that can only be read, whose provider fails a set with a plain failure (code 1)
/// rather than saying so: a set is refused before it reaches the provider, with that code.
inline constexpr uint32 kReadOnly = 16;
} // namespace ScriptNameFlag

struct ScriptEnumName {
    std::string_view name;
    ScriptID code;
};

struct ScriptName {
    /// The object type that has the name; kAnyObjectType for names every object has.
    ScriptID objectType;
    std::string_view name;
    ScriptID code;
    ScriptNameKind kind;
    /// Elements and singletons: their object type. Methods: the object type whose provider
    /// answers the method, when it is not the object's own.
    ScriptID elementType{};
    /// The names of an enumeration's values, for properties and parameters that take one.
    std::span<const ScriptEnumName> enums{};
    uint32 flags = 0;
    /// Methods: the object types whose property names the method also takes as parameters,
    /// besides its own element type's.
    std::span<const ScriptID> parameterTypes{};
};

/// The kind of value a property or parameter takes, for telling a script what to give. A
/// method's own kind is that of the value it takes without a name (doc:save("a.quire")); a
/// method of no kind takes none.
enum class ScriptValueKind : int32 {
    kUnknown,
    kBoolean,
    kInteger,
    kNumber,
    kLength,
    /// A list of lengths, or one length.
    kLengths,
    kRectangle,
    kMatrix,
    kText,
    kColour,
    kPageSize,
    kPresetName,
    /// A page, a spread, a master or a document.
    kReference,
    kPage,
    kMaster,
    kPath,
    kPageRange,
    /// A list of pages.
    kPages,
};

struct ScriptValueKindName {
    ScriptID code;
    ScriptValueKind kind;
};

/// Which provider boss answers an object type.
struct ScriptProviderName {
    ScriptID objectType;
    ClassID providerBoss;
};

namespace ScriptNames {
/// Adds a table: the application's own at start-up, and those of tests.
bool Add(std::span<const ScriptName> names);
bool AddProviders(std::span<const ScriptProviderName> providers);
std::span<const ScriptProviderName> Providers();
/// Adds the kinds of value that codes take; the first kind given for a code counts.
bool AddValueKinds(std::span<const ScriptValueKindName> kinds);
/// The kind of value the entry takes: an enumeration's own, else the kind of its code.
ScriptValueKind ValueKindOf(const ScriptName& entry);
/// What a script is to give the entry, with an example: "a length such as 12 or \"3mm\"...";
/// empty when the kind is unknown.
std::string WhatToGive(const ScriptName& entry);
/// A name of the type that a script asks for and the type lacks: the names of that kind
/// nearest it in spelling (for kObjectType, of any kind), closest first.
std::vector<std::string_view> NearestNames(ScriptID objectType, std::string_view name, ScriptNameKind kind);

/// Every entry, in table order.
std::span<const ScriptName* const> All();
/// The entry of name for objects of the type: the type's own first, then those of every object.
const ScriptName* Find(ScriptID objectType, std::string_view name);
/// A method's parameter: its own parameters, those of the element type and parameter types,
/// then those of every method.
const ScriptName* FindParameter(const ScriptName& method, ScriptID elementType, std::string_view name);
/// The entry of a code, for telling a script which name went wrong; nullptr when none.
const ScriptName* FindCode(ScriptID objectType, ScriptID code);
/// The name of an object type; its code written out when it has none.
std::string TypeName(ScriptID objectType);
/// The position of the entry in the tables, which orders the properties of a set.
int32 OrderOf(const ScriptName* entry);

const ScriptEnumName* FindEnum(const ScriptName& entry, std::string_view name);
const ScriptEnumName* FindEnum(const ScriptName& entry, ScriptID code);
} // namespace ScriptNames

/// The four characters of a code.
std::string FourCCText(ScriptID code);
