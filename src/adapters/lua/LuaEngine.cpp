/*
 * Runs Lua scripts against the host's scripting objects. Scripts hold userdata for single objects
 * and for collections; their metamethods look names up in ScriptNames, turn Lua values into
 * ScriptData, pass the request to the ScriptDispatcher and turn the answer back. The dispatcher is
 * found through the Lua state's extra space, so it must be stored there before a script runs.
 * Failed requests become error tables with their own metatable, which the engine's run functions
 * turn into a ScriptRunResult with a code, a position and a text.
 */
#include "adapters/lua/LuaEngine.h"

#include "host/om/Boss.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"

#include <lua.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <new>

namespace {

// These names are registry keys. A value's kind is told by comparing its metatable with the one
// registered under its name, so the same constant must serve for defining, setting and testing.
constexpr const char* kObjectMeta = "quire.object";
constexpr const char* kCollectionMeta = "quire.collection";
constexpr const char* kErrorMeta = "quire.error";
// Lists inside lists deeper than this are taken for a cycle.
constexpr int kMaxListDepth = 32;
// Stack slots a list's reading needs: its key and item, and room to raise an error from the
// innermost list, as a C function is given only a few.
constexpr int kListStackSlots = 8;
// Stack slots a list's writing reserves: the table and its item, with room for the item's own.
constexpr int kListPushSlots = 4;

// Built inside memory that Lua allocates. It holds a reference to the script object until Collect
// runs its destructor.
struct LuaObject {
    InterfacePtr<IScript> script;
};

// Holds no elements, only where to look for them: count and items are asked of the dispatcher at
// each access, so the collection follows changes in the document.
struct LuaCollection {
    InterfacePtr<IScript> parent;
    ScriptID elementType;
};

// Reads the pointer the constructor put in the state's extra space. Lua copies the main thread's
// extra space into each new coroutine, so this works inside coroutines as well.
ScriptDispatcher& DispatcherOf(lua_State* L)
{
    return **static_cast<ScriptDispatcher**>(lua_getextraspace(L));
}

// "file:line:" of the innermost Lua function that is running, so that a request made through
// pcall or another library function still says where in the script it was.
void PushWhere(lua_State* L)
{
    lua_Debug ar;
    // Level 0 is the running C function itself, so the search starts at its caller. C functions
    // report line -1 and are passed over. With no Lua function on the stack the result is an empty
    // string, so exactly one value is pushed either way.
    for (int level = 1; lua_getstack(L, level, &ar); ++level) {
        lua_getinfo(L, "Sl", &ar);
        if (ar.currentline > 0) {
            lua_pushfstring(L, "%s:%d: ", ar.short_src, ar.currentline);
            return;
        }
    }
    lua_pushliteral(L, "");
}

/// Raises the failure as a table with `code` and `message`, and where the script was.
[[noreturn]] void Raise(lua_State* L, const ScriptOutcome& failure)
{
    // The position has a field of its own, apart from the message, so that printing the error
    // inside a script shows the message and code, while Finish can put the position in front.
    lua_createtable(L, 0, 3);
    lua_pushinteger(L, failure.error);
    lua_setfield(L, -2, "code");
    lua_pushlstring(L, failure.message.data(), failure.message.size());
    lua_setfield(L, -2, "message");
    PushWhere(L);
    lua_setfield(L, -2, "where");
    luaL_setmetatable(L, kErrorMeta);
    lua_error(L);
    std::terminate(); // lua_error does not return
}

// Hands a good outcome straight back, so that a call can be wrapped and its values read in one
// expression. After a failure control does not come back to the caller.
ScriptOutcome Checked(lua_State* L, ScriptOutcome outcome)
{
    if (outcome.Failed())
        Raise(L, outcome);
    return outcome;
}

// Runs a function of the engine so that a C++ exception becomes a script error; Lua's own
// errors pass as they are.
template <int (*F)(lua_State*)> int Guarded(lua_State* L)
{
    // The text is copied out so that the Lua error is raised after the catch block has ended and
    // the exception object is gone. As a template, this gives each engine function its own plain C
    // function pointer for Lua.
    std::string what;
    try {
        return F(L);
    } catch (const std::exception& e) {
        what = e.what();
    }
    Raise(L, {kGenericFailure, "the request failed: " + what, {}});
}

/// A function of an object or a collection called without it first, as with a dot instead of
/// a colon.
[[noreturn]] void RaiseNoReceiver(lua_State* L, std::string_view owner, std::string_view name)
{
    const std::string n(name);
    Raise(L,
        {kScriptBadParameterError,
            n + " is called on " + std::string(owner) + " with a colon, as x:" + n + "(...); it was given "
                + luaL_typename(L, 1) + " first",
            {}});
}

// A script can keep a variable long after the object behind it was deleted, so the object is
// checked at each use and not just when it was pushed. The returned pointer is borrowed from the
// userdata in the given stack slot.
IScript* CheckAliveObject(lua_State* L, int index, std::string_view name = {})
{
    auto* object = static_cast<LuaObject*>(luaL_testudata(L, index, kObjectMeta));
    if (!object)
        RaiseNoReceiver(L, "an object", name);
    Checked(L, DispatcherOf(L).CheckAlive(object->script.get()));
    return object->script.get();
}

// Since a collection has no object of its own, it is its parent that must still be alive.
LuaCollection& CheckCollection(lua_State* L, int index, std::string_view name = {})
{
    auto* c = static_cast<LuaCollection*>(luaL_testudata(L, index, kCollectionMeta));
    if (!c)
        RaiseNoReceiver(L, "a collection", name);
    Checked(L, DispatcherOf(L).CheckAlive(c->parent.get()));
    return *c;
}

/// The key of an index: a name, or a number taken as its text.
const char* CheckKey(lua_State* L, ScriptID type)
{
    const int kind = lua_type(L, 2);
    if (kind != LUA_TSTRING && kind != LUA_TNUMBER)
        Raise(L,
            DispatcherOf(L).Failure(kScriptBadParameterError, type, {},
                std::string("a ") + luaL_typename(L, 2) + " names nothing: use a name"));
    return lua_tostring(L, 2);
}

// Each push makes a new userdata, even for an object pushed before. Scripts therefore compare
// objects through __eq, while a table keyed by objects sees two pushes of one object as two keys.
void PushObject(lua_State* L, const InterfacePtr<IScript>& script)
{
    if (!script) {
        lua_pushnil(L);
        return;
    }
    // The object is constructed before the metatable is set, because from then on the collector
    // may run the destructor on this memory.
    new (lua_newuserdatauv(L, sizeof(LuaObject), 0)) LuaObject{script};
    luaL_setmetatable(L, kObjectMeta);
}

void PushCollection(lua_State* L, IScript* parent, ScriptID elementType)
{
    new (lua_newuserdatauv(L, sizeof(LuaCollection), 0))
        LuaCollection{InterfacePtr<IScript>(parent, IScript::kIID), elementType};
    luaL_setmetatable(L, kCollectionMeta);
}

/// What a value is for: the name's entry (for its enumeration) and whose name it is.
struct ValueOf {
    ScriptID objectType;
    const ScriptName* entry;
};

[[noreturn]] void RaiseValue(lua_State* L, const ValueOf& of, ErrorCode error, std::string_view detail)
{
    // Without an entry, as for the objects given to a move or duplicate, the failure can name only
    // the object type.
    if (of.entry)
        Raise(L, DispatcherOf(L).ValueFailure(error, of.objectType, *of.entry, detail));
    Raise(L, DispatcherOf(L).Failure(error, of.objectType, "", detail));
}

void ToScript(lua_State* L, int index, const ValueOf& of, ScriptData& out, int depth = 0);

// Whole Lua integers become int32 when they fit and reals when they do not: 7 stays an integer,
// 3000000000 becomes a real. A float stays a real even when it is whole, so 2.0 is not turned into
// 2.
void NumberToScript(lua_State* L, int index, const ValueOf& of, ScriptData& out)
{
    if (lua_isinteger(L, index)) {
        const lua_Integer n = lua_tointeger(L, index);
        if (n >= std::numeric_limits<int32>::min() && n <= std::numeric_limits<int32>::max())
            out.SetInt32(int32(n));
        else
            out.SetVokReal(VokReal(n));
        return;
    }
    if (!std::isfinite(lua_tonumber(L, index)))
        RaiseValue(L, of, kScriptBadValueError, "the number is not finite");
    out.SetVokReal(lua_tonumber(L, index));
}

/// A name of the entry's enumeration becomes its code; other text stays text.
void StringToScript(lua_State* L, int index, const ValueOf& of, ScriptData& out)
{
    std::size_t length = 0;
    // Taken with its length, so that text with a zero byte inside is not cut short.
    const char* text = lua_tolstring(L, index, &length);
    const std::string_view s(text, length);
    if (of.entry && !of.entry->enums.empty()) {
        // The names are tried first even when the enumeration is open, so known text becomes a
        // code and the rest falls through as a string.
        const ScriptEnumName* e = ScriptNames::FindEnum(*of.entry, s);
        if (e) {
            out.SetEnumeration(e->code);
            return;
        }
        if (!(of.entry->flags & ScriptNameFlag::kOpenEnumeration))
            // The dispatcher says which names it takes.
            RaiseValue(L, of, kScriptBadParameterError, "\"" + std::string(s) + "\" is none of its names");
    }
    out.SetString(VokString(std::string(s)));
}

/// An object, or a collection as the list of its objects; false for other userdata.
bool UserdataToScript(lua_State* L, int index, ScriptData& out)
{
    // luaL_testudata answers null for userdata of another kind instead of raising, which lets the
    // two kinds be tried in turn.
    if (auto* object = static_cast<LuaObject*>(luaL_testudata(L, index, kObjectMeta))) {
        Checked(L, DispatcherOf(L).CheckAlive(object->script.get()));
        out.SetObject(object->script);
        return true;
    }
    auto* c = static_cast<LuaCollection*>(luaL_testudata(L, index, kCollectionMeta));
    if (!c)
        return false;
    ScriptDispatcher& d = DispatcherOf(L);
    int32 n = 0;
    Checked(L, d.Count(c->parent.get(), c->elementType)).values.front().GetInt32(n);
    InterfacePtr<IScriptManager> manager = d.Context().QueryScriptManager();
    // The dispatcher counts elements from the script manager's base. For three elements and a base
    // of 1 it is asked for 1, 2 and 3; with a base of 0, or no manager, for 0, 1 and 2.
    const int32 base = manager ? manager->GetIndexBase() : 0;
    ScriptData::List items;
    for (int32 i = 0; i < n; ++i)
        items.push_back(Checked(L, d.Element(c->parent.get(), c->elementType, base + i)).values.front());
    out.SetList(std::move(items));
    return true;
}

/// A table is taken only as a list without holes, read as plain data: no metamethod of the
/// script runs.
void TableToScript(lua_State* L, int index, const ValueOf& of, ScriptData& out, int depth)
{
    // The outermost list has depth 0, so 32 levels are read and the next one is refused. A list
    // that contains itself ends here too.
    if (depth >= kMaxListDepth)
        RaiseValue(L, of, kScriptBadParameterError, "the lists nest too deeply");
    luaL_checkstack(L, kListStackSlots, "the lists nest too deeply");
    // The raw length of a table with holes may be any of its borders, so it is not enough alone.
    // The table is a list when its keys are whole numbers from 1 to n and there are exactly n of
    // them. {1, nil, 3} fails either way: with n = 3 only two keys are found, with n = 1 the key 3
    // is out of range. An empty table gives an empty list.
    const lua_Integer n = lua_Integer(lua_rawlen(L, index));
    lua_Integer keys = 0;
    lua_pushnil(L);
    while (lua_next(L, index)) {
        // Drops the value and leaves the key, which lua_next needs to find the following one.
        lua_pop(L, 1);
        if (!lua_isinteger(L, -1) || lua_tointeger(L, -1) < 1 || lua_tointeger(L, -1) > n)
            RaiseValue(L, of, kScriptBadParameterError, "a table given as a value must be a list");
        ++keys;
    }
    if (keys != n)
        RaiseValue(L, of, kScriptBadParameterError, "the list has holes");
    ScriptData::List items(static_cast<std::size_t>(n));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        // The items are read for the same entry as the list, so enumeration names work inside
        // lists too.
        ToScript(L, -1, of, items[std::size_t(i - 1)], depth + 1);
        lua_pop(L, 1);
    }
    out.SetList(std::move(items));
}

void ToScript(lua_State* L, int index, const ValueOf& of, ScriptData& out, int depth)
{
    // Reading a table pushes keys and items, which would make a relative index such as -1 point at
    // something else.
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        // nil is passed on as an empty value and is not an error here; what it means is left to
        // the receiver.
        out.Clear();
        return;
    case LUA_TBOOLEAN:
        out.SetBoolean(lua_toboolean(L, index) ? kTrue : kFalse);
        return;
    case LUA_TNUMBER:
        NumberToScript(L, index, of, out);
        return;
    case LUA_TSTRING:
        StringToScript(L, index, of, out);
        return;
    case LUA_TUSERDATA:
        if (UserdataToScript(L, index, out))
            return;
        // Userdata of other libraries, such as an open file, ends in the same refusal as functions
        // and coroutines.
        break;
    case LUA_TTABLE:
        TableToScript(L, index, of, out, depth);
        return;
    default:
        break;
    }
    RaiseValue(
        L, of, kScriptBadParameterError, std::string("a ") + luaL_typename(L, index) + " is no value for it");
}

// Pushes exactly one value. The entry supplies the names of enumeration codes; without it, or for
// a code it does not list, the code's four-character text is given. Units become plain numbers in
// points.
void ToLua(lua_State* L, const ScriptData& value, const ScriptName* entry)
{
    if (const bool* b = value.IfBoolean())
        lua_pushboolean(L, *b);
    else if (const int32* i = value.IfInt32())
        lua_pushinteger(L, *i);
    else if (const VokReal* r = value.IfReal())
        lua_pushnumber(L, *r);
    else if (const ScriptData::Unit* u = value.IfUnit())
        lua_pushnumber(L, u->points);
    else if (const ScriptID* code = value.IfEnumeration()) {
        const ScriptEnumName* e = entry ? ScriptNames::FindEnum(*entry, *code) : nullptr;
        const std::string text = e ? std::string(e->name) : FourCCText(*code);
        lua_pushlstring(L, text.data(), text.size());
    } else if (const VokString* s = value.IfString())
        lua_pushlstring(L, s->GetText().data(), s->GetText().size());
    else if (const ScriptData::List* list = value.IfList()) {
        // Each nested list keeps its table on the stack while its items are converted, so room is
        // asked for again at every level.
        luaL_checkstack(L, kListPushSlots, "the lists nest too deeply");
        lua_createtable(L, int(list->size()), 0);
        for (std::size_t k = 0; k < list->size(); ++k) {
            // An item that converts to nil leaves a hole at its place in the Lua table, and later
            // items keep their positions.
            ToLua(L, (*list)[k], entry);
            lua_seti(L, -2, lua_Integer(k) + 1);
        }
    } else if (const InterfacePtr<IScript>* object = value.IfObject())
        PushObject(L, *object);
    else
        lua_pushnil(L);
}

// What a method gives back: nothing, its one value, or a list of one value per target.
int PushResults(lua_State* L, const ScriptOutcome& outcome)
{
    if (outcome.values.empty())
        lua_pushnil(L);
    else if (outcome.values.size() == 1)
        ToLua(L, outcome.values.front(), nullptr);
    else {
        ScriptData list;
        list.SetList(outcome.values);
        ToLua(L, list, nullptr);
    }
    return 1;
}

using Parameters = std::vector<std::pair<ScriptID, ScriptData>>;

// Named parameters from a table; a plain value or a list is the method's direct parameter. A
// method takes one table and one direct parameter at most, and none when it has no kind of its
// own; the engine refuses more rather than let the last win.
void ReadParameters(lua_State* L, int first, const ScriptName& method, ScriptID elementType, Parameters& out)
{
    const int top = lua_gettop(L);
    int values = 0;
    int tables = 0;
    // A table with a list part counts as a value, and a table with names alone or with nothing in
    // it counts as named parameters. So ("end", {at = 1}) is one value and one table, while ({1,
    // 2}, {3}) is two values and is refused. A nil written out as an argument counts as a value.
    for (int i = first; i <= top; ++i)
        ++(lua_type(L, i) != LUA_TTABLE || lua_rawlen(L, i) > 0 ? values : tables);
    const int takes = ScriptNames::ValueKindOf(method) == ScriptValueKind::kUnknown ? 0 : 1;
    if (tables > 1 || values > takes) {
        // Text that names a value of one of the type's parameters was meant for it.
        std::string named;
        // Looks for a parameter of this type that has the given text among its enumeration names,
        // to turn the refusal into advice such as {at = "end"}. The first match ends the search.
        for (int i = first; i <= top && named.empty(); ++i)
            if (lua_type(L, i) == LUA_TSTRING)
                for (const ScriptName* n : ScriptNames::All())
                    if (n->kind == ScriptNameKind::kParameter && n->objectType == elementType
                        && ScriptNames::FindEnum(*n, lua_tostring(L, i))) {
                        named = std::string(n->name) + " = \"" + lua_tostring(L, i) + "\"";
                        break;
                    }
        ScriptOutcome failure = DispatcherOf(L).ExtraArguments(method, elementType, values, tables);
        if (!named.empty())
            failure.message += " Give that value by its name: {" + named + "}.";
        Raise(L, failure);
    }
    for (int i = first; i <= top; ++i) {
        if (lua_type(L, i) != LUA_TTABLE || lua_rawlen(L, i) > 0) {
            ScriptData value;
            ToScript(L, i, {elementType, &method}, value);
            out.emplace_back(ScriptMethod::kDirectParameter, std::move(value));
            continue;
        }
        lua_pushnil(L);
        while (lua_next(L, i)) {
            // Checked before lua_tostring, which would turn a number key into text in place and
            // confuse lua_next.
            if (lua_type(L, -2) != LUA_TSTRING)
                RaiseValue(L, {elementType, &method}, kScriptBadParameterError,
                    "give each parameter by its name, as x:move{at = \"end\"}");
            const char* name = lua_tostring(L, -2);
            // The lookup gives the entry for this parameter, so that its value is read against its
            // own enumeration and not the method's.
            const ScriptName* entry = ScriptNames::FindParameter(method, elementType, name);
            if (!entry)
                Raise(L, DispatcherOf(L).UnknownName(elementType, name, ScriptNameKind::kParameter));
            ScriptData value;
            ToScript(L, -1, {elementType, entry}, value);
            out.emplace_back(entry->code, std::move(value));
            lua_pop(L, 1);
        }
    }
}

const ScriptName& MethodOf(lua_State* L)
{
    // The upvalue is a bare pointer into the name tables. A script may keep the function in a
    // variable, so the entry must last as long as the Lua state.
    return *static_cast<const ScriptName*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int ObjectMethod(lua_State* L)
{
    const ScriptName& method = MethodOf(L);
    IScript* self = CheckAliveObject(L, 1, method.name);
    const ScriptID type = self->GetObjectTypeID();
    // The method of one object type, called on an object of another.
    if (method.objectType != kAnyObjectType && method.objectType != type)
        Raise(L,
            DispatcherOf(L).Failure(kScriptInapplicablePropertyError, type, method.name,
                "it is a method of " + ScriptNames::TypeName(method.objectType) + " objects"));
    Parameters parameters;
    ReadParameters(L, 2, method, type, parameters);
    ScriptList targets{InterfacePtr<IScript>(self, IScript::kIID)};
    // The dispatcher is told the method's own element type when it has one, and the receiver's
    // type when it has none.
    const ScriptID answering = method.elementType != ScriptID{} ? method.elementType : type;
    return PushResults(
        L, Checked(L, DispatcherOf(L).Call(method, answering, targets, std::move(parameters))));
}

// On a collection these two act on objects passed as the first argument; other methods are
// directed at the collection's parent.
bool TakesTargets(const ScriptName& method)
{
    return method.code == ScriptMethod::kMove || method.code == ScriptMethod::kDuplicate;
}

int CollectionMethod(lua_State* L)
{
    const ScriptName& method = MethodOf(L);
    LuaCollection& c = CheckCollection(L, 1, method.name);
    if (method.objectType != kAnyObjectType && method.objectType != c.elementType)
        Raise(L,
            DispatcherOf(L).Failure(kScriptInapplicablePropertyError, c.elementType, method.name,
                "it is a method of " + ScriptNames::TypeName(method.objectType) + " collections"));
    ScriptList targets;
    int firstParameter = 2;
    if (TakesTargets(method)) {
        ScriptData given;
        ToScript(L, 2, {c.elementType, nullptr}, given);
        ScriptData::List items;
        // GetList fails for a single object, which is then handled as a list of one. A collection
        // given here has already become the list of its objects.
        if (given.GetList(items) != kNoError)
            items.push_back(given);
        for (const ScriptData& item : items) {
            InterfacePtr<IScript> object;
            if (item.GetObject(object) != kNoError || !object || object->GetObjectTypeID() != c.elementType)
                RaiseValue(L, {c.elementType, &method}, kScriptBadParameterError,
                    "give the " + ScriptNames::TypeName(c.elementType) + " objects to "
                        + std::string(method.name));
            // The objects are the collection's own: those of its document.
            const ScriptInfo::RequestContext& context = DispatcherOf(L).Context();
            if (object->GetDataBase(context) != c.parent->GetDataBase(context))
                RaiseValue(L, {c.elementType, &method}, kScriptBadParameterError,
                    "give " + ScriptNames::TypeName(c.elementType)
                        + " objects of the collection's document to " + std::string(method.name)
                        + ", or call it on their own document's collection");
            targets.push_back(object);
        }
        // The second argument was used up as the targets, so parameters begin at the third.
        firstParameter = 3;
    } else
        targets.push_back(c.parent);
    Parameters parameters;
    ReadParameters(L, firstParameter, method, c.elementType, parameters);
    return PushResults(
        L, Checked(L, DispatcherOf(L).Call(method, c.elementType, targets, std::move(parameters))));
}

// A name that exists but is of another kind is refused like an unknown one, so a method cannot be
// read or set as a property.
const ScriptName& CheckName(lua_State* L, ScriptID type, const char* name, ScriptNameKind kind)
{
    const ScriptName* entry = ScriptNames::Find(type, name);
    if (!entry || entry->kind != kind)
        Raise(L, DispatcherOf(L).UnknownName(type, name, kind));
    return *entry;
}

/// Refuses a set of a property that can only be read, before its value is converted.
void CheckWritable(lua_State* L, ScriptID type, const ScriptName& entry)
{
    if (entry.flags & ScriptNameFlag::kReadOnly)
        Raise(L,
            DispatcherOf(L).ValueFailure(
                kGenericFailure, type, entry, "the property can only be read, not set"));
}

// Names and values are all read before the single Set call, so a wrong name, a read-only property
// or an unusable value raises before anything is changed. lua_next gives no fixed order, so the
// values may reach the dispatcher in a different order from the one written in the script.
int ObjectSet(lua_State* L)
{
    IScript* self = CheckAliveObject(L, 1, "set");
    const ScriptID type = self->GetObjectTypeID();
    if (!lua_istable(L, 2) || lua_gettop(L) > 2)
        Raise(L,
            DispatcherOf(L).Failure(kScriptBadParameterError, type, "set",
                "give one table of values by name, as x:set{name = value}"));
    std::vector<std::pair<const ScriptName*, ScriptData>> values;
    lua_pushnil(L);
    while (lua_next(L, 2)) {
        if (lua_type(L, -2) != LUA_TSTRING)
            Raise(L,
                DispatcherOf(L).Failure(kScriptBadParameterError, type, "set",
                    "give each value by its property's name, as x:set{name = value}"));
        const ScriptName& entry = CheckName(L, type, lua_tostring(L, -2), ScriptNameKind::kProperty);
        CheckWritable(L, type, entry);
        ScriptData value;
        ToScript(L, -1, {type, &entry}, value);
        values.emplace_back(&entry, std::move(value));
        lua_pop(L, 1);
    }
    Checked(L, DispatcherOf(L).Set(self, std::move(values)));
    return 0;
}

int ObjectGet(lua_State* L)
{
    IScript* self = CheckAliveObject(L, 1, "get");
    const ScriptID type = self->GetObjectTypeID();
    if (!lua_istable(L, 2) || lua_gettop(L) > 2)
        Raise(L,
            DispatcherOf(L).Failure(kScriptBadParameterError, type, "get",
                "give one list of property names, as x:get{\"name\"}"));
    std::vector<const ScriptName*> properties;
    const lua_Integer n = lua_Integer(lua_rawlen(L, 2));
    for (lua_Integer i = 1; i <= n; ++i) {
        // A hole in the list is read as nil and refused as not being a string.
        lua_rawgeti(L, 2, i);
        if (lua_type(L, -1) != LUA_TSTRING)
            Raise(L,
                DispatcherOf(L).Failure(kScriptBadParameterError, type, "get",
                    "give the properties' names as strings, as x:get{\"name\"}"));
        properties.push_back(&CheckName(L, type, lua_tostring(L, -1), ScriptNameKind::kProperty));
        lua_pop(L, 1);
    }
    const ScriptOutcome outcome = Checked(L, DispatcherOf(L).Get(self, properties));
    lua_createtable(L, 0, int(properties.size()));
    // Relies on the dispatcher answering with one value per property, in the order asked. A
    // property whose value is nil is simply absent from the resulting table.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        ToLua(L, outcome.values[i], properties[i]);
        lua_setfield(L, -2, std::string(properties[i]->name).c_str());
    }
    return 1;
}

// Runs for each x.name, so even reading a name of a deleted object raises. Properties and
// singletons are fetched at once, while methods come back as functions that get the object again
// as their first argument.
int ObjectIndex(lua_State* L)
{
    IScript* self = CheckAliveObject(L, 1);
    const std::string_view name(CheckKey(L, self->GetObjectTypeID()));
    // Tested before the name tables, so these two names are taken for all object types.
    if (name == "set" || name == "get") {
        lua_pushcfunction(L, name == "set" ? &Guarded<ObjectSet> : &Guarded<ObjectGet>);
        return 1;
    }
    ScriptDispatcher& d = DispatcherOf(L);
    const ScriptID type = self->GetObjectTypeID();
    const ScriptName* entry = ScriptNames::Find(type, name);
    if (!entry)
        Raise(L, d.UnknownName(type, name));
    switch (entry->kind) {
    case ScriptNameKind::kProperty: {
        const ScriptName* one[] = {entry};
        ToLua(L, Checked(L, d.Get(self, one)).values.front(), entry);
        return 1;
    }
    case ScriptNameKind::kMethod:
        // A method meant for collections alone leaves the switch and is reported as an unknown
        // name.
        if (!(entry->flags & ScriptNameFlag::kOnObject))
            break;
        lua_pushlightuserdata(L, const_cast<ScriptName*>(entry));
        lua_pushcclosure(L, &Guarded<ObjectMethod>, 1);
        return 1;
    case ScriptNameKind::kElements:
        PushCollection(L, self, entry->elementType);
        return 1;
    case ScriptNameKind::kSingleton: {
        // The singleton is asked for as the first element of its type, at whichever number the
        // script manager starts counting.
        InterfacePtr<IScriptManager> manager = d.Context().QueryScriptManager();
        const int32 first = manager ? manager->GetIndexBase() : 0;
        ToLua(L, Checked(L, d.Element(self, entry->elementType, first)).values.front(), nullptr);
        return 1;
    }
    default:
        break;
    }
    Raise(L, d.UnknownName(type, name));
}

int ObjectNewIndex(lua_State* L)
{
    IScript* self = CheckAliveObject(L, 1);
    const ScriptID type = self->GetObjectTypeID();
    // Name, kind and write access are checked before the value is converted, so an attempt to set
    // a read-only property is reported as that and not as a bad value.
    const ScriptName& entry = CheckName(L, type, CheckKey(L, type), ScriptNameKind::kProperty);
    CheckWritable(L, type, entry);
    std::vector<std::pair<const ScriptName*, ScriptData>> values(1);
    values[0].first = &entry;
    ToScript(L, 3, {type, &entry}, values[0].second);
    Checked(L, DispatcherOf(L).Set(self, std::move(values)));
    return 0;
}

// Two bosses can stand for one stored object, so the database reference is compared when the
// bosses differ. UID 5 in one document is not UID 5 in another, since the whole reference is
// compared. Objects without a valid UID are the same only when they share a boss.
bool SameObject(const IScript* a, const IScript* b)
{
    if (GetBoss(a) == GetBoss(b))
        return true;
    const UIDRef ra = GetUIDRef(a);
    return ra.GetUID() != kInvalidUID && ra == GetUIDRef(b);
}

// Does not check that the objects are alive, so comparing deleted objects raises nothing. Lua also
// calls this for an object against userdata of another kind, which gives false.
int ObjectEq(lua_State* L)
{
    auto* a = static_cast<LuaObject*>(luaL_testudata(L, 1, kObjectMeta));
    auto* b = static_cast<LuaObject*>(luaL_testudata(L, 2, kObjectMeta));
    lua_pushboolean(L, a && b && SameObject(a->script.get(), b->script.get()));
    return 1;
}

int ObjectToString(lua_State* L)
{
    auto* object = static_cast<LuaObject*>(luaL_checkudata(L, 1, kObjectMeta));
    const std::string type = ScriptNames::TypeName(object->script->GetObjectTypeID());
    // An object with UID 12 prints as its type's name and 12; one without a UID prints the type's
    // name alone.
    if (const UID uid = GetUID(object->script.get()); uid != kInvalidUID)
        lua_pushfstring(L, "%s %I", type.c_str(), lua_Integer(uid.Get()));
    else
        lua_pushstring(L, type.c_str());
    return 1;
}

// Ends the C++ object and gives up its reference; the memory itself belongs to Lua. The pointer is
// used without a type check, so this may be reached only as the __gc of the metatable that belongs
// to T.
template <class T> int Collect(lua_State* L)
{
    static_cast<T*>(lua_touserdata(L, 1))->~T();
    return 0;
}

int CollectionLength(lua_State* L)
{
    LuaCollection& c = CheckCollection(L, 1);
    ToLua(L, Checked(L, DispatcherOf(L).Count(c.parent.get(), c.elementType)).values.front(), nullptr);
    return 1;
}

int CollectionIndex(lua_State* L)
{
    LuaCollection& c = CheckCollection(L, 1);
    ScriptDispatcher& d = DispatcherOf(L);
    // Numbers go by position and strings by name: c[2] asks for the element numbered 2, c["2"] for
    // one called 2.
    if (lua_type(L, 2) == LUA_TNUMBER) {
        // A float index names an element only when it is a whole number: c[2.0] is c[2].
        lua_Integer n = 0;
        if (lua_isinteger(L, 2))
            n = lua_tointeger(L, 2);
        else if (const lua_Number d = lua_tonumber(L, 2); std::floor(d) == d && std::fabs(d) < 1e15)
            n = lua_Integer(d);
        // n is still 0 for a fraction such as 2.5 and for NaN or a huge float, so these give nil,
        // as c[0] does. Numbers outside int32 must stop here too, because the cast below would
        // change them. Negative ones within the range go to the dispatcher.
        if (n == 0 || n < std::numeric_limits<int32>::min() || n > std::numeric_limits<int32>::max()) {
            lua_pushnil(L);
            return 1;
        }
        ToLua(L, Checked(L, d.Element(c.parent.get(), c.elementType, int32(n))).values.front(), nullptr);
        return 1;
    }
    const char* key = CheckKey(L, c.elementType);
    const ScriptName* entry = ScriptNames::Find(c.elementType, key);
    // Methods win over elements: an element that bears the name of a collection method cannot be
    // reached by that name.
    if (entry && entry->kind == ScriptNameKind::kMethod && (entry->flags & ScriptNameFlag::kOnCollection)) {
        lua_pushlightuserdata(L, const_cast<ScriptName*>(entry));
        lua_pushcclosure(L, &Guarded<CollectionMethod>, 1);
        return 1;
    }
    ToLua(L, Checked(L, d.ElementNamed(c.parent.get(), c.elementType, key)).values.front(), nullptr);
    return 1;
}

// The collection is checked first, so an assignment through a deleted parent reports that instead.
int CollectionNewIndex(lua_State* L)
{
    LuaCollection& c = CheckCollection(L, 1);
    const std::string type = ScriptNames::TypeName(c.elementType);
    Raise(L,
        {kScriptReadOnlyPropertyError,
            "a " + type
                + " collection cannot be assigned to: add, move and delete its objects with their methods",
            {}});
}

int CollectionToString(lua_State* L)
{
    auto* c = static_cast<LuaCollection*>(luaL_checkudata(L, 1, kCollectionMeta));
    const std::string text = ScriptNames::TypeName(c->elementType) + " collection";
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

// "message (0x770d)": what a script error says when printed.
int ErrorToString(lua_State* L)
{
    lua_getfield(L, 1, "message");
    lua_getfield(L, 1, "code");
    char code[16];
    // Pads to four digits, so that code 1 is shown as 0x0001.
    std::snprintf(code, sizeof code, "0x%04llx", static_cast<unsigned long long>(lua_tointeger(L, -1)));
    lua_pop(L, 1);
    lua_pushfstring(L, "%s (%s)", lua_tostring(L, -1), code);
    return 1;
}

void DefineMetatable(lua_State* L, const char* name, std::initializer_list<luaL_Reg> functions)
{
    // Registers the table under the name that luaL_testudata and luaL_setmetatable look up. The
    // final pop leaves the stack as it was found.
    luaL_newmetatable(L, name);
    for (const luaL_Reg& f : functions) {
        lua_pushcfunction(L, f.func);
        lua_setfield(L, -2, f.name);
    }
    // Locked: a script that asks for it gets this text, and cannot call a metamethod (__gc
    // above all) on a value of its choosing or replace the table.
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);
}

/// Takes away the debug functions that reach past locked metatables: to the registry, to
/// metatables, to the upvalues of the engine's functions and to user values.
void RemoveUnsafeDebugFunctions(lua_State* L)
{
    if (lua_getglobal(L, "debug") == LUA_TTABLE)
        for (const char* name : {"getregistry", "getmetatable", "setmetatable", "setupvalue", "upvaluejoin",
                 "getuservalue", "setuservalue"}) {
            lua_pushnil(L);
            lua_setfield(L, -2, name);
        }
    // Outside the condition because lua_getglobal pushes a value, nil included, even when there is
    // no debug table.
    lua_pop(L, 1);
}

/// `load`, `loadfile` and `dofile` take text only: Lua does not check precompiled chunks, and a
/// damaged one can crash the program.
void LoadTextChunksOnly(lua_State* L)
{
    // The new functions keep the originals as locals and ignore the mode a script passes, putting
    // "t" in its place. The environment travels in "..." so that a missing one stays missing: an
    // explicit nil would give the chunk a nil environment, and it would lose its globals.
    constexpr const char* kTextOnly = R"(
        local load, loadfile, error = load, loadfile, error
        _G.load = function(chunk, name, mode, ...) return load(chunk, name, "t", ...) end
        _G.loadfile = function(file, mode, ...) return loadfile(file, "t", ...) end
        _G.dofile = function(file)
            local chunk, message = loadfile(file, "t")
            if not chunk then error(message, 2) end
            return chunk()
        end
    )";
    if (luaL_dostring(L, kTextOnly) != LUA_OK)
        lua_pop(L, 1);
}

/// Turns what a script raised into a message before the stack unwinds: a value that is not
/// text is described, with the script's position, since a line without one says nothing about
/// where to look. Strings and the engine's own failures pass as they are.
int DescribeError(lua_State* L)
{
    if (lua_type(L, 1) == LUA_TSTRING)
        return 1;
    // lua_getmetatable pushes nothing when there is no metatable, so the pop of two belongs inside
    // the branch. The raw comparison recognises the engine's failures without running script code.
    if (lua_istable(L, 1) && lua_getmetatable(L, 1)) {
        luaL_getmetatable(L, kErrorMeta);
        const bool ours = lua_rawequal(L, -1, -2);
        lua_pop(L, 2);
        if (ours)
            return 1;
    }
    PushWhere(L);
    // A __tostring that fails itself fails here, inside the handler, where Lua catches it.
    if (!luaL_callmeta(L, 1, "__tostring") || lua_type(L, -1) != LUA_TSTRING)
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    lua_concat(L, 2);
    return 1;
}

/// lua_pcall with DescribeError as its handler; leaves the error value, or nothing.
int ProtectedCall(lua_State* L, int nargs)
{
    // With a function and two arguments on the stack, the top is 3 and the function sits at 1. The
    // handler goes in at 1 and pushes the rest up, which is the place lua_pcall is then told.
    const int function = lua_gettop(L) - nargs;
    lua_pushcfunction(L, &DescribeError);
    lua_insert(L, function);
    // Asks for no results, so what a script returns is dropped.
    const int status = lua_pcall(L, nargs, 0, function);
    lua_remove(L, function);
    return status;
}

} // namespace

LuaEngine::LuaEngine(FormatID version)
    : fDispatcher(std::make_unique<ScriptDispatcher>(version))
    , fLua(luaL_newstate())
{
    if (!fLua)
        throw std::bad_alloc();
    *static_cast<ScriptDispatcher**>(lua_getextraspace(fLua)) = fDispatcher.get();
    // The libraries come first because the next two steps change what they define, and they finish
    // before a script can run.
    luaL_openlibs(fLua);
    RemoveUnsafeDebugFunctions(fLua);
    LoadTextChunksOnly(fLua);
    DefineMetatable(fLua, kObjectMeta,
        {{"__index", &Guarded<ObjectIndex>}, {"__newindex", &Guarded<ObjectNewIndex>}, {"__eq", &ObjectEq},
            {"__tostring", &ObjectToString}, {"__gc", &Collect<LuaObject>}});
    DefineMetatable(fLua, kCollectionMeta,
        {{"__index", &Guarded<CollectionIndex>}, {"__newindex", &Guarded<CollectionNewIndex>},
            {"__len", &Guarded<CollectionLength>}, {"__tostring", &CollectionToString},
            {"__gc", &Collect<LuaCollection>}});
    DefineMetatable(fLua, kErrorMeta, {{"__tostring", &ErrorToString}});
    // Comes after the metatables: an object pushed earlier would find none registered and stay
    // without one.
    SetGlobalObject("app", fDispatcher->Application().get());
}

LuaEngine::~LuaEngine()
{
    // Closing the state collects the remaining userdata and releases their script objects. It
    // happens in the destructor's body, while the dispatcher still exists.
    if (fLua)
        lua_close(fLua);
}

// A null object sets the global to nil, which removes it for scripts.
void LuaEngine::SetGlobalObject(const char* name, IScript* object)
{
    PushObject(fLua, InterfacePtr<IScript>(object, IScript::kIID));
    lua_setglobal(fLua, name);
}

ScriptRunResult LuaEngine::RunFile(const std::filesystem::path& script, const std::vector<std::string>& args)
{
    const std::string path = script.string();
    // Scripts see the arguments as the Lua command line gives them: arg[0] is the path, arg[1] the
    // first argument, and the same strings also arrive as "...". The global stays set for later
    // runs on this engine.
    lua_createtable(fLua, int(args.size()), 1);
    lua_pushstring(fLua, path.c_str());
    lua_seti(fLua, -2, 0);
    for (std::size_t i = 0; i < args.size(); ++i) {
        lua_pushstring(fLua, args[i].c_str());
        lua_seti(fLua, -2, lua_Integer(i) + 1);
    }
    lua_setglobal(fLua, "arg");
    // A file that cannot be read or compiled leaves its message on the stack, and Finish turns
    // that into the result without a call being made.
    if (const int status = luaL_loadfilex(fLua, path.c_str(), "t"); status != LUA_OK)
        return Finish(status);
    for (const std::string& a : args)
        lua_pushstring(fLua, a.c_str());
    return Finish(ProtectedCall(fLua, int(args.size())));
}

ScriptRunResult LuaEngine::RunString(std::string_view source, const std::string& chunkName)
{
    if (const int status = luaL_loadbufferx(fLua, source.data(), source.size(), chunkName.c_str(), "t");
        status != LUA_OK)
        return Finish(status);
    return Finish(ProtectedCall(fLua, 0));
}

// Expects the error value on top of the stack when the status is not LUA_OK, and takes it off. An
// engine failure gives a text such as "job.lua:3: message (0x770d)", where the position comes from
// the error's field and the rest from ErrorToString.
ScriptRunResult LuaEngine::Finish(int status)
{
    if (status == LUA_OK)
        return {};
    ScriptRunResult result;
    result.ok = false;
    bool scriptError = false;
    if (lua_istable(fLua, -1) && lua_getmetatable(fLua, -1)) {
        luaL_getmetatable(fLua, kErrorMeta);
        scriptError = lua_rawequal(fLua, -1, -2);
        lua_pop(fLua, 2);
    }
    if (scriptError) {
        lua_getfield(fLua, -1, "code");
        // Set only for the engine's own failures; a syntax error or a plain Lua error leaves the
        // result's code at its default.
        result.code = ErrorCode(lua_tointeger(fLua, -1));
        // The code field now lies on top, so the error table has moved from -1 to -2.
        lua_getfield(fLua, -2, "where");
        if (const char* where = lua_tostring(fLua, -1))
            result.text = where;
        lua_pop(fLua, 2);
    }
    // Only text and the engine's own failures reach here, so that nothing runs unprotected.
    if (scriptError || lua_type(fLua, -1) == LUA_TSTRING)
        result.text += luaL_tolstring(fLua, -1, nullptr);
    else
        result.text += lua_pushfstring(fLua, "(error object is a %s value)", luaL_typename(fLua, -1));
    // Removes the error value and the text that either branch pushed above it, so that repeated
    // runs do not fill the stack. The text was copied into the result before this.
    lua_pop(fLua, 2);
    return result;
}
