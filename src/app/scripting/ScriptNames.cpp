/*
 * Keeps one process-wide registry of script names, providers and value kinds, and answers lookups
 * in it by name, by code and by likeness. The Add functions fill it and must run before the
 * lookups that rely on them. Most lookups walk the names in the order they were added, so that
 * order settles which of two equal entries wins. The rest turns entries into text for error
 * messages: what value to give, which names are near, what a type is called.
 */
#include "app/scripting/ScriptNames.h"

#include "host/scripting/ScriptingIDs.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
// Holds pointers to the entries given to Add, not copies, so those tables must stay in place as
// long as names are looked up.
struct Registry {
    std::vector<const ScriptName*> names;
    std::unordered_map<const ScriptName*, int32> order;
    std::vector<ScriptProviderName> providers;
    std::unordered_map<uint32, ScriptValueKind> kinds;
};

Registry& TheRegistry()
{
    // Built on the first call, so a table that registers itself during static initialisation finds
    // it ready, whatever the order of the source files.
    static Registry registry;
    return registry;
}

// Searches either the parameters alone or the properties and methods alone, so a parameter never
// hides a property of the same name. Object type entries never match.
const ScriptName* FindOf(ScriptID objectType, std::string_view name, bool parameters)
{
    for (const ScriptName* n : TheRegistry().names)
        if (n->objectType == objectType && n->name == name
            && (n->kind == ScriptNameKind::kParameter) == parameters
            && n->kind != ScriptNameKind::kObjectType)
            return n;
    return nullptr;
}
} // namespace

std::string FourCCText(ScriptID code)
{
    std::string text(4, ' ');
    // Takes the highest byte first: 0x41424344 gives "ABCD".
    for (int i = 0; i < 4; ++i)
        text[std::size_t(i)] = char((code.Get() >> (24 - 8 * i)) & 0xff);
    return text;
}

bool ScriptNames::Add(std::span<const ScriptName> names)
{
    Registry& r = TheRegistry();
    for (const ScriptName& n : names) {
        // Must come before the push_back, as the size is then this entry's own index, counting
        // from 0 across all tables.
        r.order.emplace(&n, int32(r.names.size()));
        r.names.push_back(&n);
    }
    return true;
}

bool ScriptNames::AddProviders(std::span<const ScriptProviderName> providers)
{
    auto& list = TheRegistry().providers;
    list.insert(list.end(), providers.begin(), providers.end());
    return true;
}

std::span<const ScriptProviderName> ScriptNames::Providers()
{
    // The span looks into the vector, so a later AddProviders can leave it dangling; use it at
    // once.
    return TheRegistry().providers;
}

bool ScriptNames::AddValueKinds(std::span<const ScriptValueKindName> kinds)
{
    auto& map = TheRegistry().kinds;
    // The first kind given for a code stays; emplace ignores a later one.
    for (const ScriptValueKindName& k : kinds)
        map.emplace(k.code.Get(), k.kind);
    return true;
}

// Goes by the code alone, so entries of different object types that share a code share a kind too.
ScriptValueKind ScriptNames::ValueKindOf(const ScriptName& entry)
{
    auto& map = TheRegistry().kinds;
    auto it = map.find(entry.code.Get());
    return it == map.end() ? ScriptValueKind::kUnknown : it->second;
}

namespace {
std::string EnumList(const ScriptName& entry)
{
    std::string text;
    for (std::size_t i = 0; i < entry.enums.size(); ++i) {
        // Three names read "a", "b" or "c". An open enumeration keeps commas throughout, because
        // WhatToGive adds its own "or" at the end.
        if (i > 0)
            text += i + 1 == entry.enums.size() && !(entry.flags & ScriptNameFlag::kOpenEnumeration) ? " or "
                                                                                                     : ", ";
        text += "\"" + std::string(entry.enums[i].name) + "\"";
    }
    return text;
}
} // namespace

std::string ScriptNames::WhatToGive(const ScriptName& entry)
{
    using V = ScriptValueKind;
    const V kind = ValueKindOf(entry);
    // Listed names come before the kind, since they tell the user more exactly what is accepted.
    if (!entry.enums.empty()) {
        if (entry.flags & ScriptNameFlag::kOpenEnumeration)
            return EnumList(entry) + " or a swatch's name such as \"Black\"";
        return "one of " + EnumList(entry);
    }
    switch (kind) {
    case V::kBoolean:
        return "true or false";
    case V::kInteger:
        return "a whole number such as 3";
    case V::kNumber:
        return "a number such as 72";
    case V::kLength:
        return "a length: a number of points such as 12, or text with a unit in lower case (pt, in, mm, "
               "cm or p) such as \"1.5mm\"";
    case V::kLengths:
        return "a list of lengths such as {0, 100} or {\"1in\", \"2in\"}";
    case V::kRectangle:
        return "a list of four lengths {top, left, bottom, right} such as {0, 0, 792, 612}";
    case V::kMatrix:
        return "a list of six numbers {a, b, c, d, tx, ty} such as {1, 0, 0, 1, 0, 0}";
    case V::kText:
        return "a string such as \"A\"";
    case V::kColour:
        return "a swatch's name such as \"Black\"";
    case V::kPageSize:
        return "a page size's name such as \"Letter\" (app.page_sizes lists them)";
    case V::kPresetName:
        return "a preset's name such as \"[Default]\" (app.presets lists them)";
    case V::kReference:
        return "a page or a spread to go before or after, or a spread, a master or a document to go to "
               "its beginning or end";
    case V::kPage:
        return "a page";
    case V::kMaster:
        return "a master, or nil for none";
    case V::kPath:
        return "a file's path as a string such as \"out/page.png\"";
    case V::kPageRange:
        return "a range of page names as a string such as \"1-3,6\"";
    case V::kPages:
        return "a list of pages such as {doc.pages[1], doc.pages[2]}";
    case V::kUnknown:
        break;
    }
    // An empty text means there is no advice to give, as for a code without a registered kind.
    return {};
}

namespace {
// The number of single-character edits, or swaps of two neighbours, that turn a into b.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b; row and
    // column 0 stand for pure deletions and insertions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Counts swapped neighbours as one edit, so "widht" is 1 away from "width" and not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}
} // namespace

std::vector<std::string_view> ScriptNames::NearestNames(
    ScriptID objectType, std::string_view name, ScriptNameKind kind)
{
    // Near enough to be a slip of the keys: two edits, or a quarter of a long name, or the name
    // given is a part of the real one ("width" for "page_width").
    const std::size_t limit = std::max<std::size_t>(2, name.size() / 4);
    std::vector<std::pair<std::size_t, std::string_view>> near;
    for (const ScriptName* n : TheRegistry().names) {
        if (n->kind == ScriptNameKind::kObjectType
            || (n->objectType != objectType && n->objectType != kAnyObjectType))
            continue;
        // Here kObjectType stands for no particular kind: properties and methods are then both
        // considered, but parameters are left out by the next test.
        if (kind != ScriptNameKind::kObjectType && n->kind != kind)
            continue;
        if (kind == ScriptNameKind::kObjectType && n->kind == ScriptNameKind::kParameter)
            continue;
        const std::size_t d = EditDistance(name, n->name);
        const bool part = name.size() >= 3 && n->name.find(name) != std::string_view::npos;
        if (d > limit && !part)
            continue;
        // Keeps a name that contains the given one from ranking below the limit: "width" is 5
        // edits from "page_width", but with a limit of 2 it ranks as 2.
        const std::size_t rank = part ? std::min(d, limit) : d;
        if (std::none_of(near.begin(), near.end(), [&](const auto& e) { return e.second == n->name; }))
            near.emplace_back(rank, n->name);
    }
    // Stable, so names of equal rank stay in table order; the caller gets at most the first three.
    std::stable_sort(
        near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < near.size() && i < 3; ++i)
        names.push_back(near[i].second);
    return names;
}

std::span<const ScriptName* const> ScriptNames::All()
{
    // Like Providers, this is a view into the vector that a later Add can invalidate.
    return TheRegistry().names;
}

const ScriptName* ScriptNames::Find(ScriptID objectType, std::string_view name)
{
    // The type's own entry wins over one that holds for any object type.
    if (const ScriptName* own = FindOf(objectType, name, false))
        return own;
    return FindOf(kAnyObjectType, name, false);
}

const ScriptName* ScriptNames::FindParameter(
    const ScriptName& method, ScriptID elementType, std::string_view name)
{
    // Goes from the most specific to the most general: a parameter of the element type, a property
    // of it, a property of the method's parameter types in their listed order, then a parameter
    // for any type. Methods never count as parameters.
    if (const ScriptName* own = FindOf(elementType, name, true))
        return own;
    if (const ScriptName* property = FindOf(elementType, name, false);
        property && property->kind == ScriptNameKind::kProperty)
        return property;
    for (ScriptID type : method.parameterTypes)
        if (const ScriptName* property = FindOf(type, name, false);
            property && property->kind == ScriptNameKind::kProperty)
            return property;
    if (const ScriptName* any = FindOf(kAnyObjectType, name, true))
        return any;
    return nullptr;
}

// Finds the entry to name a code by, in falling order of fit: the type's own, a shared name or a
// parameter of any type, a property that one of the type's methods takes, then whatever has the
// code. Null only when no property, method or parameter has it.
const ScriptName* ScriptNames::FindCode(ScriptID objectType, ScriptID code)
{
    const ScriptName* any = nullptr;
    const ScriptName* other = nullptr;
    for (const ScriptName* n : TheRegistry().names) {
        if (n->code != code || n->kind == ScriptNameKind::kObjectType)
            continue;
        // An exact match ends the search, whereas the weaker candidates are only remembered,
        // because a better one may still follow.
        if (n->objectType == objectType)
            return n;
        if (!any && (n->objectType == kAnyObjectType || n->kind == ScriptNameKind::kParameter))
            any = n;
        // A name that another object type's provider gives, or a property of another type
        // taken as a parameter.
        if (!other)
            other = n;
    }
    if (any)
        return any;
    // A property of a type whose names a method of this type takes as parameters, under the
    // name that the method takes (a document's margin_top rather than a margin object's top).
    for (const ScriptName* method : TheRegistry().names)
        if (method->objectType == objectType && method->kind == ScriptNameKind::kMethod)
            for (ScriptID type : method->parameterTypes)
                for (const ScriptName* n : TheRegistry().names)
                    if (n->objectType == type && n->code == code && n->kind == ScriptNameKind::kProperty)
                        return n;
    return other;
}

std::string ScriptNames::TypeName(ScriptID objectType)
{
    for (const ScriptName* n : TheRegistry().names)
        if (n->kind == ScriptNameKind::kObjectType && n->code == objectType)
            return std::string(n->name);
    // A type without a name entry is shown by its code, such as 'ABCD' object.
    std::string text(1, '\'');
    text.append(FourCCText(objectType)).append("' object");
    return text;
}

int32 ScriptNames::OrderOf(const ScriptName* entry)
{
    auto& order = TheRegistry().order;
    auto it = order.find(entry);
    // Entries are known by address, so a copy of a registered entry gives -1, as does null.
    return it == order.end() ? -1 : it->second;
}

const ScriptEnumName* ScriptNames::FindEnum(const ScriptName& entry, std::string_view name)
{
    // The match is exact, including case, and the result points into the entry's own list.
    for (const ScriptEnumName& e : entry.enums)
        if (e.name == name)
            return &e;
    return nullptr;
}

const ScriptEnumName* ScriptNames::FindEnum(const ScriptName& entry, ScriptID code)
{
    // When several names share a code, the first listed is the one given back.
    for (const ScriptEnumName& e : entry.enums)
        if (e.code == code)
            return &e;
    return nullptr;
}
