// Scripts that pass bad values. Every property, method and collection that the script name
// tables give each object type is called through the Lua engine with values of every wrong
// kind, numbers that are not finite or do not fit, empty and over-long texts and lists, too few
// and too many arguments, and objects that were deleted, whose making was undone, whose
// document was closed, of another document or of another type. Each call must succeed or raise
// a script error with a code and a message; a failed call, and any read, must leave every
// document, the application's defaults and the undo history as they were, and a path with a
// NUL byte must write no file under the part before it; an object that is
// gone must refuse everything. A successful change is undone again, which must give back the
// stored bytes of before (the settings that are kept but not undone aside).
//
// The walk over the names is fixed, and gives each name values of every kind; a fixed-seed run
// of random calls on a world that is left to change follows it. QUIRE_RANDOM_STEPS sets the
// number of random calls (the default run is short) and makes the walk give every name every
// value; QUIRE_RANDOM_SEED sets the seed.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/lua/LuaEngine.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/resources/ScriptClassIDs.h"
#include "app/scripting/ScriptNames.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/session/AppServices.h"
#include "host/base/ErrorUtils.h"
#include "host/db/Transaction.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LongRuns.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------
// What the name tables give each object type.

struct TypeNames {
    std::vector<const ScriptName*> properties;
    /// Methods called on an object of the type, and on a collection of the type.
    std::vector<const ScriptName*> objectMethods;
    std::vector<const ScriptName*> collectionMethods;
    std::vector<const ScriptName*> elements;
    std::vector<const ScriptName*> singletons;
};

ScriptID TypeOfName(const std::string& name)
{
    for (const ScriptName* n : ScriptNames::All())
        if (n->kind == ScriptNameKind::kObjectType && n->name == name)
            return n->code;
    return kAnyObjectType;
}

TypeNames NamesOf(ScriptID type)
{
    TypeNames out;
    std::set<std::string_view> seen;
    for (const ScriptName* n : ScriptNames::All()) {
        if (n->objectType != type && n->objectType != kAnyObjectType)
            continue;
        if (n->kind == ScriptNameKind::kObjectType || n->kind == ScriptNameKind::kParameter)
            continue;
        // What the engine finds under the name: the type's own before that of every object.
        const ScriptName* found = ScriptNames::Find(type, n->name);
        if (found != n || !seen.insert(n->name).second)
            continue;
        switch (n->kind) {
        case ScriptNameKind::kProperty:
            out.properties.push_back(n);
            break;
        case ScriptNameKind::kMethod:
            if (n->flags & ScriptNameFlag::kOnObject)
                out.objectMethods.push_back(n);
            if (n->flags & ScriptNameFlag::kOnCollection)
                out.collectionMethods.push_back(n);
            break;
        case ScriptNameKind::kElements:
            out.elements.push_back(n);
            break;
        case ScriptNameKind::kSingleton:
            out.singletons.push_back(n);
            break;
        default:
            break;
        }
    }
    return out;
}

/// The names a method takes as parameters: its own type's and every method's, and the
/// properties of the element type and of its parameter types.
std::vector<std::string> ParametersOf(const ScriptName& method, ScriptID elementType)
{
    std::set<std::string> names;
    for (const ScriptName* n : ScriptNames::All()) {
        const bool own = n->objectType == elementType || n->objectType == kAnyObjectType;
        bool taken = own && n->kind == ScriptNameKind::kParameter;
        taken = taken || (n->objectType == elementType && n->kind == ScriptNameKind::kProperty);
        for (ScriptID t : method.parameterTypes)
            taken = taken || (n->objectType == t && n->kind == ScriptNameKind::kProperty);
        if (taken && ScriptNames::FindParameter(method, elementType, n->name))
            names.insert(std::string(n->name));
    }
    return {names.begin(), names.end()};
}

std::string Quoted(std::string_view text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("\\'") : std::string(1, c);
    return out + "'";
}

// ---------------------------------------------------------------------------------------
// Values. The walk gives each name those that reach its provider, and those that the engine
// refuses itself once for each object; the random run draws from them all, and from numbers,
// texts and lists made at random.

/// Values that pass the engine's conversion and reach the provider.
const std::vector<std::string> kValues = {
    "nil",
    "true",
    "0",
    "-1",
    "7",
    "0.5",
    "2^31",
    "-2^31",
    "1e308",
    "-1e308",
    "15553",
    "''",
    "'x'",
    "'3mm'",
    "'1e999pt'",
    "'Black'",
    "string.rep('z', 4096)",
    "{}",
    "{1, 2}",
    "{0, 0, 100, 100}",
    "{1, 0, 0, 1, 0, 0}",
    "{1e308, 1e308, 1e308, 1e308}",
    "{1, 'a'}",
    "{{1}}",
    "long_list",
    // Paths: one the system would cut at a NUL byte, a name longer than a folder can hold, and
    // one that climbs back into the folder it names.
    "'victim.quire\\0.new'",
    "'victim.png\\0.svg'",
    "string.rep('n', 300) .. '.quire'",
    "'sub/../climbed.pdf'",
};

/// Values that the engine refuses before it asks a provider.
const std::vector<std::string> kRefusedValues = {
    "1/0",
    "-1/0",
    "0/0",
    "{0/0, 0, 1, 1}",
    "{x = 1}",
    "{[1] = 1, [3] = 3}",
    "cycle",
    "setmetatable({}, {__len = function() return 3 end})",
    "function() end",
    "io.stdout",
    "P.dead_page",
    "{P.page, P.dead_doc_page}",
};

/// The objects of the world that the walk hands as values.
const std::vector<std::string> kObjectValues = {
    "P.page", "P.other_page", "P.spread", "P.other_spread", "P.master", "P.doc", "P.app_margins", "C.pages"};

/// More of each kind, for the random run.
const std::vector<std::string> kMoreValues = {
    "false",
    "1",
    "2",
    "-0.0",
    "1e-300",
    "1e9",
    "-1e9",
    "-2^31 - 1",
    "math.maxinteger",
    "math.mininteger",
    "5e-324",
    "10000",
    "'-3mm'",
    "'nan'",
    "'infpt'",
    "'0x10'",
    "'12in'",
    "'A4'",
    "'Custom'",
    "'Letter'",
    "'\\0'",
    "'\\255\\254'",
    "{1}",
    "{1, 2, 3}",
    "{100, 100, 0, 0}",
    "{0, 0, 0, 0, 0, 0}",
    "{-1e308, 0, 1e308, 0, 1e308, -1e308}",
    "{true, false}",
    "{{0, 0}, {1, 1}}",
    "print",
    "coroutine.create(print)",
    "app",
};

// ---------------------------------------------------------------------------------------
// The world: three documents, one of them closed, and what the script keeps of each.

constexpr const char* kWorld = R"(
P, C = {}, {}
cycle = {}
cycle[1] = cycle
long_list = {}
for i = 1, 5000 do long_list[i] = i end
local d = app.documents:add{page_count = 4}
local e = app.documents:add{page_count = 2, facing_pages = false}
local f = app.documents:add{page_count = 2}
for _, doc in ipairs{d, e, f} do
    doc.masters:add{}
    doc.pages[1].master = doc.masters[1]
    local pg = doc.pages[2]
    pg.frames:add{bounds = {20, 20, 60, 80}, label = "x"}
    pg.guides:add{orientation = "vertical", position = 30}
end
d.sections:add{page = d.pages[3], prefix = "B"}
P.app = app
P.doc, P.other_doc = d, e
P.page, P.page2, P.other_page = d.pages[1], d.pages[2], e.pages[1]
P.spread, P.spread2, P.other_spread = d.spreads[1], d.spreads[2], e.spreads[1]
P.master, P.other_master = d.masters[1], e.masters[1]
P.section, P.section2 = d.sections[1], d.sections[2]
P.frame, P.guide = d.pages[2].frames[1], d.pages[2].guides[1]
P.preset = app.presets[1]
for _, level in ipairs{{"app", app}, {"doc", d}, {"page", d.pages[1]}} do
    for _, s in ipairs{"setup", "margins", "guide_prefs", "grid_prefs", "pasteboard_prefs", "view_prefs"} do
        P[level[1] .. "_" .. s] = level[2][s]
    end
end
C.documents, C.presets = app.documents, app.presets
C.pages, C.spreads, C.masters, C.sections = d.pages, d.spreads, d.masters, d.sections
C.spread_pages, C.master_pages, C.other_pages = d.spreads[2].pages, d.masters[1].pages, e.pages
C.frames, C.guides = d.pages[2].frames, d.pages[2].guides

-- Gone: a deleted page and what hangs on it, a spread whose making was undone, a deleted
-- spread and master, and a closed document with its objects.
local gone = d.pages[4]
gone.frames:add{bounds = {1, 1, 5, 5}}
gone.guides:add{orientation = "horizontal", position = 3}
P.dead_page, P.dead_page_margins, P.dead_page_view = gone, gone.margins, gone.view_prefs
P.dead_frame, P.dead_guide = gone.frames[1], gone.guides[1]
C.dead_frames = gone.frames
gone:delete()
P.dead_spread = d.spreads:add{}
C.dead_spread_pages = P.dead_spread.pages
app:undo()
P.dead_deleted_spread = d.spreads:add{}
P.dead_deleted_spread:delete()
P.dead_master = d.masters:add{}
P.dead_master:delete()
P.dead_doc, P.dead_doc_page, P.dead_doc_spread, P.dead_doc_master = f, f.pages[2], f.spreads[1], f.masters[1]
P.dead_doc_section, P.dead_doc_setup, P.dead_doc_margins = f.sections[1], f.setup, f.margins
P.dead_doc_page_margins, P.dead_doc_frame, P.dead_doc_guide = f.pages[2].margins, f.pages[2].frames[1], f.pages[2].guides[1]
C.dead_doc_pages, C.dead_doc_frames = f.pages, f.pages[2].frames
f:close()
)";

/// The keys of P and C in order, as one line.
constexpr const char* kListSlots = R"(
local out = {}
for _, t in ipairs{"P", "C"} do
    local keys = {}
    for k in pairs(_G[t]) do keys[#keys + 1] = k end
    table.sort(keys)
    for _, k in ipairs(keys) do out[#out + 1] = t .. "." .. k .. "=" .. tostring(_G[t][k]) end
end
error(table.concat(out, "\n"), 0)
)";

/// The application's set-up and margins, as one line.
constexpr const char* kApplicationPrefs = R"(
local out = {}
for _, level in ipairs{app.setup, app.margins} do
    for _, name in ipairs{"page_width", "page_height", "page_count", "facing_pages", "top", "bottom",
                          "left", "right", "column_count", "column_gutter", "column_direction"} do
        local ok, v = pcall(function() return level[name] end)
        if ok then out[#out + 1] = name .. "=" .. tostring(v) end
    end
end
error(table.concat(out, " "), 0)
)";

/// Fails unless every object of the world that should be alive still is.
constexpr const char* kWorldAlive = R"(
for k, v in pairs(P) do
    if not k:match("^dead") then local _ = v.id end
end
for k, v in pairs(C) do
    if not k:match("^dead") then local _ = #v end
end
)";

struct Slot {
    std::string expr;
    /// The object type; for a collection its element type.
    ScriptID type;
    bool collection = false;
    /// Gone when the world was made.
    bool dead = false;
};

/// The settings that are kept but not undone: after their undo the bytes may differ.
bool KeptNotUndone(ScriptID type, std::string_view name)
{
    namespace T = ScriptObjectType;
    return type == T::kGuidePrefs
        || (type == T::kGridPrefs
            && (name == "snap" || name == "shown" || name == "in_back" || name == "baseline_shown"))
        || (type == T::kDocumentPrefs && name == "column_guides_locked")
        || (type == T::kViewPrefs && (name == "snap_zone" || name == "frame_edges_shown"));
}

/// Which databases a call is checked against: every open one, or those that its receiver
/// and values can reach (the application's defaults, and the world's first document).
enum class Scope { kAll, kApplication, kWorldDocument };

struct State {
    std::vector<IDataBase*> open;
    int32 undoSteps = 0;
    std::map<const IDataBase*, DocumentBytes> bytes;
};

State Snapshot(Scope scope, const IDataBase* worldDocument)
{
    State s;
    for (int32 i = 0; i < OpenDocuments::Count(); ++i) {
        IDataBase* db = OpenDocuments::At(i);
        s.open.push_back(db);
        if (scope == Scope::kAll || (scope == Scope::kWorldDocument && db == worldDocument))
            s.bytes[db] = StoredBytes(*db);
    }
    s.bytes[TheApp().GetDefaultsDataBase()] = StoredBytes(*TheApp().GetDefaultsDataBase());
    s.undoSteps = UndoHistory::CountUndoSteps();
    return s;
}

/// Whether the statement names an object of the world's documents, past the application's.
bool NamesDocumentObject(std::string_view statement)
{
    for (std::size_t at = 0; (at = statement.find_first_of("PC", at)) != std::string_view::npos; ++at) {
        if (at + 1 >= statement.size() || statement[at + 1] != '.')
            continue;
        const std::string_view rest = statement.substr(at + 2);
        if (!rest.starts_with("app") && !rest.starts_with("preset") && !rest.starts_with("documents"))
            return true;
    }
    return false;
}

/// Whether now, which may hold fewer databases, is what was.
bool Same(const State& now, const State& was)
{
    if (now.open != was.open || now.undoSteps != was.undoSteps)
        return false;
    for (const auto& [db, bytes] : now.bytes)
        if (auto it = was.bytes.find(db); it == was.bytes.end() || !(it->second == bytes))
            return false;
    return true;
}

/// A call that takes longer than this (the sanitizers and a busy machine aside) hangs.
constexpr double kHangSeconds = 30;

/// What a statement may do to the model, which decides what it is checked against.
enum class Effect { kRead, kChange };

struct Figures {
    int64_t calls = 0;
    int64_t succeeded = 0;
    std::map<ErrorCode, int64_t> failures;
    int64_t undone = 0;
    int64_t worlds = 0;
    double seconds = 0;
    double slowest = 0;
    std::string slowestStatement;

    std::string Text() const
    {
        std::ostringstream out;
        out << calls << " calls in " << seconds << " s, " << succeeded << " succeeded, " << undone
            << " undone, " << worlds << " worlds; failures by code:";
        for (const auto& [code, count] : failures)
            out << " 0x" << std::hex << code << std::dec << " " << count;
        out << "; slowest " << slowest << " s: " << slowestStatement.substr(0, 100);
        return out.str();
    }
};

class Harness {
public:
    ~Harness() { Clear(); }

    /// Makes the world anew for scripts of the version.
    void Build(FormatID version)
    {
        if (fEngine && !fUndoEachChange) {
            // What the random calls left of the application's preferences must still make a
            // document; undoing every step then gives the next world the defaults it began with.
            const ScriptRunResult made
                = fEngine->RunString("app.documents:add{page_count = 4}:close()", "=check");
            if (!made.ok)
                Fault("app.documents:add{page_count = 4}",
                    "the application's preferences make no document: " + made.text + "; "
                        + Eval(kApplicationPrefs));
            for (int32 i = 0; i < 100000 && UndoHistory::Undo(); ++i)
                ;
        }
        Clear();
        fVersion = version;
        fEngine = std::make_unique<LuaEngine>(version);
        const ScriptRunResult made = fEngine->RunString(kWorld, "=world");
        ++fFigures.worlds;
        fSlots.clear();
        if (!made.ok) {
            ADD_FAILURE() << "the world: " << made.text
                          << "\n    the application's set-up and margins: " << Eval(kApplicationPrefs);
            return;
        }
        UndoHistory::Clear();
        std::istringstream lines(Eval(kListSlots));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t eq = line.find('=');
            Slot slot;
            slot.expr = line.substr(0, eq);
            std::string type = line.substr(eq + 1);
            slot.collection = type.ends_with(" collection");
            slot.type = TypeOfName(type.substr(0, type.find(' ')));
            slot.dead = slot.expr.find(".dead") != std::string::npos;
            if (slot.type == kAnyObjectType)
                ADD_FAILURE() << "no object type for " << line;
            fSlots.push_back(slot);
        }
        fResults = 0;
        fWorldDocument = OpenDocuments::At(0);
        fLast = Snapshot(Scope::kAll, fWorldDocument);
    }

    void Clear()
    {
        // The engine first: its objects hold those of the documents.
        fEngine.reset();
        UndoHistory::Clear();
        OpenDocuments::CloseAll();
        ErrorUtils::VokClearGlobalErrorCode();
    }

    /// The text that a chunk raises.
    std::string Eval(const std::string& chunk) { return fEngine->RunString(chunk, "=eval").text; }

    const std::vector<Slot>& Slots() const { return fSlots; }
    const Slot* Find(std::string_view expr) const
    {
        for (const Slot& s : fSlots)
            if (s.expr == expr)
                return &s;
        return nullptr;
    }
    FormatID Version() const { return fVersion; }

    /// Whether a successful change is undone at once (the walk) or left (the random run).
    void UndoEachChange(bool undo) { fUndoEachChange = undo; }
    /// The databases that the following calls are checked against, unless they name an object
    /// of the other document.
    void CheckAgainst(Scope scope) { fScope = scope; }

    /// Runs a statement and checks what it did; answers whether it succeeded. type and
    /// property name the property that a set changes, for the settings that are not undone.
    bool Run(const std::string& statement, Effect effect, bool mustFail, ScriptID type = {},
        std::string_view property = {})
    {
        if (!fEngine)
            return false;
        const std::size_t faults = fFaults.size();
        const auto start = std::chrono::steady_clock::now();
        const ScriptRunResult result = fEngine->RunString(statement, "=call");
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++fFigures.calls;
        fFigures.seconds += seconds;
        if (seconds > fFigures.slowest) {
            fFigures.slowest = seconds;
            fFigures.slowestStatement = statement;
        }
        if (seconds > kHangSeconds)
            Fault(statement, "took " + std::to_string(seconds) + " s");
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError) {
            Fault(statement, "left the global error set");
            ErrorUtils::VokClearGlobalErrorCode();
        }
        if (!result.ok) {
            ++fFigures.failures[result.code];
            if (result.code == kNoError)
                Fault(statement, "raised an error without a code: " + result.text);
            else if (result.text.rfind("call:1: ", 0) != 0 || result.text.size() < 24)
                Fault(statement, "raised an error that does not say where and what: " + result.text);
        } else {
            ++fFigures.succeeded;
            if (mustFail)
                Fault(statement, "succeeded where it must be refused");
        }
        // Documents made or opened are closed again; a document of the world that closed
        // takes the world with it.
        std::vector<IDataBase*> open;
        for (int32 i = 0; i < OpenDocuments::Count(); ++i)
            open.push_back(OpenDocuments::At(i));
        if (open != fLast.open) {
            if (!std::equal(fLast.open.begin(), fLast.open.end(), open.begin(),
                    open.begin() + std::ptrdiff_t(std::min(open.size(), fLast.open.size())))
                || open.size() < fLast.open.size()) {
                Build(fVersion);
                return result.ok;
            }
            for (std::size_t i = fLast.open.size(); i < open.size(); ++i)
                OpenDocuments::Close(open[i]);
        }
        bool undone = false;
        if (result.ok && fUndoEachChange && UndoHistory::CountUndoSteps() > fLast.undoSteps) {
            ++fFigures.undone;
            undone = UndoHistory::Undo();
            if (!undone)
                Fault(statement, "could not be undone");
        }
        const Scope scope = statement.find(".other") != std::string::npos     ? Scope::kAll
            : fScope == Scope::kApplication && NamesDocumentObject(statement) ? Scope::kWorldDocument
                                                                              : fScope;
        State now = Snapshot(scope, fWorldDocument);
        if (!Same(now, fLast)) {
            if (!result.ok)
                Fault(statement, "failed and changed the model: " + result.text);
            else if (effect == Effect::kRead)
                Fault(statement, "a read changed the model");
            else if (fUndoEachChange && !KeptNotUndone(type, property))
                Fault(statement,
                    undone ? "succeeded, and its undo did not give back the stored bytes"
                           : "changed the model outside the undo history");
            fLast.open = now.open;
            fLast.undoSteps = now.undoSteps;
            for (auto& [db, bytes] : now.bytes)
                fLast.bytes[db] = std::move(bytes);
        }
        if (fFaults.size() != faults && fUndoEachChange)
            Build(fVersion);
        return result.ok;
    }

    /// Keeps the object that the last statement left in R, as one more slot.
    void KeepResult()
    {
        if (fResults >= 40)
            return;
        const std::string type
            = Eval("error(type(R) == 'userdata' and getmetatable(R) and tostring(R) or '', 0)");
        const ScriptID code = TypeOfName(type.substr(0, type.find(' ')));
        if (code == kAnyObjectType || type.ends_with(" collection"))
            return;
        Slot slot;
        slot.expr = "P.made" + std::to_string(++fResults);
        slot.type = code;
        if (fEngine->RunString(slot.expr + " = R", "=keep").ok)
            fSlots.push_back(slot);
    }

    void Fault(const std::string& statement, const std::string& what)
    {
        // One report for each kind of fault and message and each start of a statement.
        std::string key = what.substr(0, 70) + statement.substr(0, 20);
        if (fFaults.emplace(key, statement).second && fFaults.size() <= 100)
            ADD_FAILURE() << "call " << fFigures.calls << ": " << statement << "\n    -> " << what;
    }

    const Figures& TheFigures() const { return fFigures; }

private:
    FormatID fVersion = ScriptInfo::kTov5ScriptVersion;
    std::unique_ptr<LuaEngine> fEngine;
    std::vector<Slot> fSlots;
    State fLast;
    const IDataBase* fWorldDocument = nullptr;
    Scope fScope = Scope::kAll;
    bool fUndoEachChange = true;
    int32 fResults = 0;
    Figures fFigures;
    std::map<std::string, std::string> fFaults;
};

// ---------------------------------------------------------------------------------------
// The walk.

/// A call fails when its receiver is gone or it is handed an object that is.
bool MustFail(const Slot& slot, std::string_view value)
{
    return slot.dead || value.find(".dead") != std::string::npos;
}

/// The values for a property or parameter: those of each kind, its enumeration's names and
/// some of others', and objects of the world.
std::vector<std::string> ValuesFor(const ScriptName* entry)
{
    std::vector<std::string> values = kValues;
    if (entry)
        for (const ScriptEnumName& e : entry->enums)
            values.push_back(Quoted(e.name));
    for (const char* other : {"'landscape'", "'after'", "'master'", "'none'"})
        values.push_back(other);
    values.insert(values.end(), kObjectValues.begin(), kObjectValues.end());
    return values;
}

std::string ObjectList(const std::vector<Slot>& slots, ScriptID type)
{
    std::string list = "{";
    for (const Slot& s : slots)
        if (!s.collection && !s.dead && s.type == type && s.expr.find(".other") == std::string::npos)
            list += s.expr + ", ";
    return list + "}";
}

std::string PropertyList(const TypeNames& names)
{
    std::string list = "{";
    for (const ScriptName* p : names.properties)
        list += Quoted(p->name) + ", ";
    return list + "}";
}

/// Every name of the receiver, each with values of every kind (every value with a stride of 1);
/// a receiver that is gone with a few, since it must refuse before it looks at them.
void Walk(Harness& h, const Slot& slot, std::size_t stride)
{
    const std::string& o = slot.expr;
    const TypeNames names = NamesOf(slot.type);
    const std::vector<Slot> slots = h.Slots();
    namespace T = ScriptObjectType;
    const bool application
        = o.starts_with("P.app") || slot.type == T::kPreset || (slot.collection && slot.type == T::kDocument);
    h.CheckAgainst(application ? Scope::kApplication : Scope::kWorldDocument);
    // Each name takes one in every `stride` of the values, the next name the next ones, and
    // its enumeration's names; what the engine refuses itself is given once to each kind of
    // access.
    std::set<std::string> refusedGiven;
    std::size_t turn = 0;
    auto valuesFor = [&](const ScriptName* entry, const std::string& access) {
        if (slot.dead)
            return std::vector<std::string>{"1"};
        std::vector<std::string> values;
        const std::vector<std::string> all = ValuesFor(nullptr);
        ++turn;
        for (std::size_t i = 0; i < all.size(); ++i)
            if ((i + turn) % stride == 0)
                values.push_back(all[i]);
        if (entry)
            for (const ScriptEnumName& e : entry->enums)
                values.push_back(Quoted(e.name));
        if (refusedGiven.insert(access).second)
            values.insert(values.end(), kRefusedValues.begin(), kRefusedValues.end());
        return values;
    };
    // A living object or collection of each other type, to call the receiver's methods on.
    std::vector<const Slot*> others;
    std::set<std::pair<bool, ScriptID>> kinds{{slot.collection, slot.type}};
    for (const Slot& other : slots)
        if (!other.dead && kinds.insert({other.collection, other.type}).second)
            others.push_back(&other);
    if (slot.collection) {
        h.Run("local _ = #" + o, Effect::kRead, slot.dead);
        h.Run("for _ in ipairs(" + o + ") do end", Effect::kRead, slot.dead);
        h.Run(o + ".x = 1", Effect::kChange, true);
        for (const std::string& v : valuesFor(nullptr, "index"))
            h.Run("local _ = " + o + "[" + v + "]", Effect::kRead, slot.dead);
        for (const ScriptName* m : names.collectionMethods) {
            const std::string name(m->name);
            const std::string call = o + ":" + name;
            const bool targets = m->code == ScriptMethod::kMove || m->code == ScriptMethod::kDuplicate;
            const std::string first = targets ? ObjectList(slots, slot.type) + ", " : "";
            h.Run(call + "()", Effect::kChange, slot.dead);
            h.Run(o + "." + name + "(nil, {})", Effect::kChange, true);
            for (const Slot* other : others)
                h.Run(o + "." + name + "(" + other->expr + ", {})", Effect::kChange, true);
            for (const std::string& v : valuesFor(nullptr, name)) {
                h.Run(call + "(" + v + ")", Effect::kChange, MustFail(slot, v));
                h.Run(call + "(" + first + v + ", " + v + ", " + v + ")", Effect::kChange, MustFail(slot, v));
            }
            for (const std::string& p : ParametersOf(*m, slot.type))
                for (const std::string& v :
                    valuesFor(ScriptNames::FindParameter(*m, slot.type, p), name + "{}"))
                    h.Run(
                        call + "(" + first + "{" + p + " = " + v + "})", Effect::kChange, MustFail(slot, v));
        }
        return;
    }
    // What the engine itself takes of any object.
    const std::vector<std::string> keys
        = slot.dead ? std::vector<std::string>{"1"} : std::vector<std::string>{"nil", "1", "{}", o};
    for (const std::string& v : keys)
        for (const std::string& form : {o + ":get(" + v + ")", o + ":get{" + v + "}", o + ":set(" + v + ")",
                 o + ":set{[1] = " + v + "}", o + ".get(" + v + ", {'id'})", o + ".set(" + v + ", {})",
                 "local _ = " + o + "[" + v + "]", o + "[" + v + "] = 1"})
            h.Run(form, Effect::kChange,
                slot.dead || (v != o && form.find(".get(") != std::string::npos)
                    || (v != o && form.find(".set(") != std::string::npos));
    h.Run("local _ = " + o + ".no_such_name", Effect::kRead, true);
    h.Run(o + ".no_such_name = 1", Effect::kChange, true);
    h.Run("local _ = " + o + ":get" + PropertyList(names), Effect::kRead, slot.dead);
    for (const ScriptName* p : names.properties) {
        const std::string name(p->name);
        h.Run("local _ = " + o + "." + name, Effect::kRead, slot.dead);
        if (!slot.dead)
            h.Run(o + "." + name + " = " + o + "." + name, Effect::kChange, false, slot.type, name);
        // A value that is taken, then with a refused one of a property set after it: the one
        // taken must be rolled back.
        const ScriptName* last = names.properties.back();
        for (const std::string& v : valuesFor(p, "set"))
            if (h.Run(o + "." + name + " = " + v, Effect::kChange, MustFail(slot, v), slot.type, name)
                && last != p && ScriptNames::OrderOf(last) > ScriptNames::OrderOf(p))
                h.Run(o + ":set{" + name + " = " + v + ", " + std::string(last->name) + " = -1e308}",
                    Effect::kChange, false, slot.type, name);
    }
    for (const ScriptName* e : names.elements)
        h.Run("local _ = " + o + "." + std::string(e->name), Effect::kRead, slot.dead);
    for (const ScriptName* s : names.singletons)
        h.Run("local _ = " + o + "." + std::string(s->name), Effect::kRead, slot.dead);
    for (const ScriptName* m : names.objectMethods) {
        const std::string name(m->name);
        const std::string call = o + ":" + name;
        h.Run(call + "()", Effect::kChange, slot.dead);
        h.Run(o + "." + name + "()", Effect::kChange, true);
        for (const Slot* other : others)
            h.Run(o + "." + name + "(" + other->expr + ")", Effect::kChange, true);
        for (const std::string& v : valuesFor(nullptr, name)) {
            h.Run(call + "(" + v + ")", Effect::kChange, MustFail(slot, v));
            h.Run(call + "(" + v + ", " + v + ", " + v + ", {})", Effect::kChange, MustFail(slot, v));
        }
        for (const std::string& p : ParametersOf(*m, slot.type))
            for (const std::string& v : valuesFor(ScriptNames::FindParameter(*m, slot.type, p), name + "{}"))
                h.Run(call + "{" + p + " = " + v + "}", Effect::kChange, MustFail(slot, v));
    }
}

// ---------------------------------------------------------------------------------------
// The random run.

class RandomCalls {
public:
    RandomCalls(Harness& h, uint32 seed)
        : fH(h)
        , fRandom(seed)
    {
        fValues = kValues;
        for (const auto* more : {&kRefusedValues, &kObjectValues, &kMoreValues})
            fValues.insert(fValues.end(), more->begin(), more->end());
    }

    void Step()
    {
        const std::vector<Slot>& slots = fH.Slots();
        const Slot slot = slots[Pick(slots.size())];
        const TypeNames names = NamesOf(slot.type);
        fMustFail = slot.dead;
        const std::string& o = slot.expr;
        if (slot.collection) {
            const int kind = Below(10);
            if (kind == 0)
                fH.Run("local _ = #" + o, Effect::kRead, slot.dead);
            else if (kind == 1)
                fH.Run("for _ in ipairs(" + o + ") do end", Effect::kRead, slot.dead);
            else if (kind <= 3)
                fH.Run("local _ = " + o + "[" + Value(nullptr) + "]", Effect::kRead, fMustFail);
            else if (!names.collectionMethods.empty()) {
                const ScriptName& m = *names.collectionMethods[Pick(names.collectionMethods.size())];
                const bool targets = m.code == ScriptMethod::kMove || m.code == ScriptMethod::kDuplicate;
                std::string args = targets ? Targets(slot.type) : "";
                const std::string more = Arguments(m, slot.type);
                if (!more.empty())
                    args += (args.empty() ? "" : ", ") + more;
                const std::string self = Below(20) == 0 ? Self(slot) : o;
                Call("R = " + o + "." + std::string(m.name) + "(" + self + (args.empty() ? "" : ", ") + args
                        + ")",
                    false);
            }
            return;
        }
        const int kind = Below(100);
        if (kind < 12 && !names.properties.empty()) {
            const ScriptName& p = *names.properties[Pick(names.properties.size())];
            fH.Run("local _ = " + o + "." + std::string(p.name), Effect::kRead, slot.dead);
        } else if (kind < 45 && !names.properties.empty()) {
            const ScriptName& p = *names.properties[Pick(names.properties.size())];
            const std::string v = Value(&p);
            fH.Run(o + "." + std::string(p.name) + " = " + v, Effect::kChange, fMustFail, slot.type, p.name);
        } else if (kind < 55 && !names.properties.empty()) {
            // A name given twice in a table keeps its last value only: each is given once.
            std::string set = o + ":set{";
            std::set<std::string_view> given;
            for (int i = 0, n = 2 + Below(3); i < n; ++i) {
                const ScriptName& p = *names.properties[Pick(names.properties.size())];
                if (given.insert(p.name).second)
                    set += std::string(p.name) + " = " + Value(&p) + ", ";
            }
            fH.Run(set + "}", Effect::kChange, fMustFail, slot.type, "several");
        } else if (kind < 60) {
            std::string get = "local _ = " + o + ":get{";
            for (int i = 0, n = Below(5); i < n && !names.properties.empty(); ++i)
                get += Quoted(names.properties[Pick(names.properties.size())]->name) + ", ";
            fH.Run(get + "}", Effect::kRead, slot.dead);
        } else if (kind < 88 && !names.objectMethods.empty()) {
            const ScriptName& m = *names.objectMethods[Pick(names.objectMethods.size())];
            const std::string args = Arguments(m, slot.type);
            if (Below(20) == 0) {
                const std::string self = Self(slot);
                Call("R = " + o + "." + std::string(m.name) + "(" + self + (args.empty() ? "" : ", ") + args
                        + ")",
                    false);
            } else
                Call("R = " + o + ":" + std::string(m.name) + "(" + args + ")", false);
        } else if (kind < 93) {
            const std::string v = Value(nullptr);
            const std::vector<std::string> forms = {o + ":get(" + v + ")", o + ":set(" + v + ")",
                "local _ = " + o + "[" + v + "]", o + "[" + v + "] = 1", o + ".no_such_name = " + v};
            fH.Run(forms[Pick(forms.size())], Effect::kChange, fMustFail);
        } else if (kind < 96) {
            std::vector<const ScriptName*> under = names.elements;
            under.insert(under.end(), names.singletons.begin(), names.singletons.end());
            if (!under.empty())
                fH.Run("local _ = " + o + "." + std::string(under[Pick(under.size())]->name), Effect::kRead,
                    slot.dead);
        } else
            fH.Run(Below(2) ? "app:undo()" : "app:redo()", Effect::kChange, false);
    }

private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(fRandom); }
    int Below(int n) { return int(Pick(std::size_t(n))); }

    /// What a method taken from the receiver is called on instead: a value, or another object
    /// or collection, which must be refused unless it is of the receiver's kind and type.
    std::string Self(const Slot& receiver)
    {
        const std::vector<Slot>& slots = fH.Slots();
        if (Below(3) == 0) {
            fMustFail = true;
            return kValues[Pick(kValues.size())];
        }
        if (slots.empty())
            return "nil";
        const Slot& s = slots[Pick(slots.size())];
        fMustFail = fMustFail || s.dead || s.collection != receiver.collection || s.type != receiver.type;
        return s.expr;
    }

    void Call(const std::string& statement, bool otherSelf)
    {
        fH.Run("R = nil", Effect::kRead, false);
        if (fH.Run(statement, Effect::kChange, fMustFail || otherSelf))
            fH.KeepResult();
    }

    std::string Number()
    {
        switch (Below(6)) {
        case 0:
            return std::to_string(int64_t(Below(41)) - 20);
        case 1:
            return std::to_string(
                std::uniform_int_distribution<int64_t>(-(int64_t(1) << 40), int64_t(1) << 40)(fRandom));
        case 2: {
            char text[40];
            std::snprintf(
                text, sizeof text, "%.17g", std::uniform_real_distribution<double>(-2000, 2000)(fRandom));
            return text;
        }
        case 3: {
            char text[40];
            const double magnitude
                = std::pow(10.0, std::uniform_real_distribution<double>(-320, 308)(fRandom));
            std::snprintf(text, sizeof text, "%.17g", Below(2) ? magnitude : -magnitude);
            return text;
        }
        case 4:
            return std::to_string(Below(20000));
        default:
            return "2^" + std::to_string(Below(70));
        }
    }

    std::string Value(const ScriptName* entry, int depth = 0)
    {
        const int kind = Below(100);
        if (kind < 35) {
            const std::string& v = fValues[Pick(fValues.size())];
            fMustFail = fMustFail || v.find(".dead") != std::string::npos;
            return v;
        }
        if (kind < 50 && entry && !entry->enums.empty())
            return Quoted(entry->enums[Pick(entry->enums.size())].name);
        if (kind < 62 && !fH.Slots().empty()) {
            const std::vector<Slot>& slots = fH.Slots();
            const Slot& s = slots[Pick(slots.size())];
            fMustFail = fMustFail || s.dead;
            return s.expr;
        }
        if (kind < 80)
            return Number();
        if (kind < 90 && depth < 2) {
            std::string list = "{";
            for (int i = 0, n = Below(8); i < n; ++i)
                list += (Below(4) ? Number() : Value(entry, depth + 1)) + ", ";
            return list + "}";
        }
        static const char* const kUnits[]
            = {"", "pt", "mm", "in", "p", "cm", "px", "ag", "c", "q", " mm", "mmx"};
        return "'" + Number() + kUnits[Pick(std::size(kUnits))] + "'";
    }

    /// Objects of the type and a few others, as the list that move and duplicate take.
    std::string Targets(ScriptID type)
    {
        std::string list = "{";
        for (int i = 0, n = Below(4); i < n && !fH.Slots().empty(); ++i) {
            const std::vector<Slot>& slots = fH.Slots();
            const Slot& s = slots[Pick(slots.size())];
            if (s.type != type && Below(4))
                continue;
            fMustFail = fMustFail || s.dead;
            list += s.expr + ", ";
        }
        return list + "}";
    }

    std::string Arguments(const ScriptName& m, ScriptID type)
    {
        const std::vector<std::string> parameters = ParametersOf(m, type);
        switch (Below(6)) {
        case 0:
            return "";
        case 1:
            return Value(nullptr);
        case 2:
            return Value(nullptr) + ", " + Value(nullptr) + ", " + Value(nullptr);
        default: {
            std::string table = "{";
            std::set<std::string> given;
            for (int i = 0, n = Below(4); i < n && !parameters.empty(); ++i) {
                const std::string& p = parameters[Pick(parameters.size())];
                if (given.insert(p).second)
                    table += p + " = " + Value(ScriptNames::FindParameter(m, type, p)) + ", ";
            }
            if (Below(10) == 0)
                table += "bogus = 1, ";
            return table + "}" + (Below(8) == 0 ? ", " + Value(nullptr) : "");
        }
        }
    }

    Harness& fH;
    std::mt19937 fRandom;
    std::vector<std::string> fValues;
    bool fMustFail = false;
};

/// The long form (QUIRE_RANDOM_STEPS set) walks every value of each name; the short form one
/// in five, the next ones for the next name.
std::size_t WalkStride()
{
    return std::getenv("QUIRE_RANDOM_STEPS") ? 1 : 5;
}

// ---------------------------------------------------------------------------------------

class HostileScriptTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fs::create_directories(fFolder / "settings");
        fOldPath = fs::current_path();
        // Paths that the values give are made here.
        fs::current_path(fFolder);
        fFiles = CreateSQLiteDocumentFiles();
        fDrawing = MakeCairoFileDrawing();
        AppServices::SetDocumentFiles(fFiles.get());
        AppServices::SetFileDrawing(fDrawing.get());
        AppServices::SetSettingsFolder(fFolder / "settings");
        fHarness = std::make_unique<Harness>();
    }
    void TearDown() override
    {
        if (fHarness)
            std::cout << "[ figures  ] " << fHarness->TheFigures().Text() << "\n";
        fHarness.reset();
        // A path with a NUL byte named no file: nothing was written under the part before it.
        for (const char* cut : {"victim.quire", "victim.png"})
            EXPECT_FALSE(fs::exists(fFolder / cut)) << cut;
        AppServices::SetDocumentFiles(nullptr);
        AppServices::SetFileDrawing(nullptr);
        AppServices::SetSettingsFolder({});
        fs::current_path(fOldPath);
        AppTest::TearDown();
    }

    ScratchFolder fFolder{"quire-hostile"};
    fs::path fOldPath;
    std::unique_ptr<IDocumentFiles> fFiles;
    std::unique_ptr<IFileDrawing> fDrawing;
    std::unique_ptr<Harness> fHarness;
};

class HostileWalkTest : public HostileScriptTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(HostileWalkTest, EveryNameTakesEveryValueOrRefusesItAndChangesNothing)
{
    Harness& h = *fHarness;
    h.Build(ScriptInfo::kTov5ScriptVersion);
    const Slot* slot = h.Find(GetParam());
    ASSERT_TRUE(slot) << GetParam() << " is not in the world";
    ASSERT_FALSE(slot->dead);
    Walk(h, Slot(*slot), WalkStride());
}

// Each object type once, preferences at each level, and each collection; the other
// document's objects and the second page, spread and section serve as values.
INSTANTIATE_TEST_SUITE_P(Receivers, HostileWalkTest,
    ::testing::Values("P.app", "P.doc", "P.page", "P.spread", "P.master", "P.section", "P.frame", "P.guide",
        "P.preset", "P.app_setup", "P.app_margins", "P.app_guide_prefs", "P.app_grid_prefs",
        "P.app_pasteboard_prefs", "P.app_view_prefs", "P.doc_setup", "P.doc_margins", "P.doc_guide_prefs",
        "P.doc_grid_prefs", "P.doc_pasteboard_prefs", "P.doc_view_prefs", "P.page_setup", "P.page_margins",
        "P.page_guide_prefs", "P.page_grid_prefs", "P.page_pasteboard_prefs", "P.page_view_prefs",
        "C.documents", "C.presets", "C.pages", "C.spreads", "C.masters", "C.sections", "C.spread_pages",
        "C.master_pages", "C.frames", "C.guides"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST_F(HostileScriptTest, ObjectsThatAreGoneRefuseEveryName)
{
    Harness& h = *fHarness;
    h.Build(ScriptInfo::kTov5ScriptVersion);
    int32 gone = 0;
    const std::vector<Slot> all = h.Slots();
    for (const Slot& slot : all)
        if (slot.dead) {
            Walk(h, slot, 1);
            ++gone;
        }
    EXPECT_GE(gone, 15);
}

/// Past the names a script could reach the engine's own functions and tables: their
/// metatables are locked, and the debug functions that would open them are not there.
TEST_F(HostileScriptTest, ScriptsReachTheObjectsOnlyThroughTheirNames)
{
    Harness& h = *fHarness;
    h.Build(ScriptInfo::kTov5ScriptVersion);
    for (const char* statement : {
             "assert(getmetatable(P.page) == 'locked' and getmetatable(C.pages) == 'locked')",
             "local ok, e = pcall(function() P.page.id = 1 end)\nassert(getmetatable(e) == 'locked')",
             "for _, f in ipairs{'getregistry', 'getmetatable', 'setmetatable', 'setupvalue', 'upvaluejoin',"
             " 'setuservalue'} do assert(debug[f] == nil, f) end",
             "assert(debug.traceback and P.page.index == 1)",
             // Precompiled chunks are refused however they come; text chunks load.
             "local ok, e = load(string.dump(function() end), 'dumped', 'b')\n"
             "assert(ok == nil and e:find('binary', 1, true), e)\n"
             "assert(load('return 1 + 1')() == 2)",
         })
        h.Run(statement, Effect::kRead, false);
}

/// A length a rounding error below zero is taken as zero: stored as it was, it left preferences
/// that every new document refused.
TEST_F(HostileScriptTest, ALengthJustBelowZeroIsZero)
{
    Harness& h = *fHarness;
    h.Build(ScriptInfo::kTov5ScriptVersion);
    const char* const cases[][2] = {
        {"app.margins", "right"},
        {"app.margins", "column_gutter"},
        {"app.setup", "bleed_top"},
        {"app.setup", "slug_outside"},
        {"app.grid_prefs", "baseline_start"},
        {"app.pasteboard_prefs", "vertical_margin"},
        {"hair", "margin_left"},
        {"hair", "column_gutter"},
    };
    h.UndoEachChange(false);
    h.Run("hair = app.presets:add{}\nhair.name = 'Hair'", Effect::kChange, false);
    for (const auto& [object, name] : cases) {
        const std::string property = std::string(object) + "." + name;
        const bool preset = std::string_view(object) == "hair";
        h.Run(property + " = -1e-12\nassert(" + property + " == 0, " + property
                + ")\n"
                  "app.documents:add{page_count = 2"
                + (preset ? ", preset = 'Hair'" : "") + "}:close()",
            Effect::kChange, false, ScriptObjectType::kDocumentPrefs, name);
    }
}

/// Random calls on a world that is left to change, under each script version in turn.
TEST_F(HostileScriptTest, RandomCallsSucceedOrRefuseAndChangeNothing)
{
    Harness& h = *fHarness;
    h.UndoEachChange(false);
    const int64_t steps = PositiveSetting("QUIRE_RANDOM_STEPS", 400);
    const uint32 seed = SeedSetting("QUIRE_RANDOM_SEED", 20261229);
    const FormatID versions[] = {ScriptInfo::kTov5ScriptVersion, ScriptInfo::kTov1ScriptVersion,
        ScriptInfo::kTov3ScriptVersion, ScriptInfo::kTov2ScriptVersion, ScriptInfo::kTov4ScriptVersion};
    RandomCalls calls(h, seed);
    for (int64_t i = 0; i < steps; ++i) {
        // A fresh world now and then keeps the documents small.
        if (i % 1000 == 0)
            h.Build(versions[(i / 1000) % 5]);
        ASSERT_FALSE(h.Slots().empty()) << "no world after " << i << " calls";
        calls.Step();
    }
}

} // namespace
