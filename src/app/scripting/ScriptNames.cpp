#include "app/scripting/ScriptNames.h"

#include "host/scripting/ScriptingIDs.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {
struct Registry {
    std::vector<const ScriptName*> names;
    std::unordered_map<const ScriptName*, int32> order;
    std::vector<ScriptProviderName> providers;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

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
    for (int i = 0; i < 4; ++i)
        text[std::size_t(i)] = char((code.Get() >> (24 - 8 * i)) & 0xff);
    return text;
}

bool ScriptNames::Add(std::span<const ScriptName> names)
{
    Registry& r = TheRegistry();
    for (const ScriptName& n : names) {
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
    return TheRegistry().providers;
}

std::span<const ScriptName* const> ScriptNames::All()
{
    return TheRegistry().names;
}

const ScriptName* ScriptNames::Find(ScriptID objectType, std::string_view name)
{
    if (const ScriptName* own = FindOf(objectType, name, false))
        return own;
    return FindOf(kAnyObjectType, name, false);
}

const ScriptName* ScriptNames::FindParameter(
    const ScriptName& method, ScriptID elementType, std::string_view name)
{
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

const ScriptName* ScriptNames::FindCode(ScriptID objectType, ScriptID code)
{
    const ScriptName* any = nullptr;
    const ScriptName* other = nullptr;
    for (const ScriptName* n : TheRegistry().names) {
        if (n->code != code || n->kind == ScriptNameKind::kObjectType)
            continue;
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
    std::string text(1, '\'');
    text.append(FourCCText(objectType)).append("' object");
    return text;
}

int32 ScriptNames::OrderOf(const ScriptName* entry)
{
    auto& order = TheRegistry().order;
    auto it = order.find(entry);
    return it == order.end() ? -1 : it->second;
}

const ScriptEnumName* ScriptNames::FindEnum(const ScriptName& entry, std::string_view name)
{
    for (const ScriptEnumName& e : entry.enums)
        if (e.name == name)
            return &e;
    return nullptr;
}

const ScriptEnumName* ScriptNames::FindEnum(const ScriptName& entry, ScriptID code)
{
    for (const ScriptEnumName& e : entry.enums)
        if (e.code == code)
            return &e;
    return nullptr;
}
