#pragma once
// A small scripted model for the tests of the scripting bases and the engine: a root that holds
// an ordered list of things, each with a name, a width, a count, a flag and a kind, and a
// preference object under the root. Its provider changes data only inside the transaction
// that the dispatch opens, so that rollback and undo can be seen.

#include "host/db/IDataBase.h"
#include "host/scripting/IScript.h"

#include <memory>
#include <vector>

namespace ScriptTest {
inline constexpr ScriptID kRootType = FourCC("tRoo");
inline constexpr ScriptID kThingType = FourCC("tThg");
inline constexpr ScriptID kPrefsType = FourCC("tPrf");

inline constexpr ScriptID kName = FourCC("tNam");
inline constexpr ScriptID kWidth = FourCC("tWid");
inline constexpr ScriptID kCount = FourCC("tCnt");
inline constexpr ScriptID kFlag = FourCC("tFlg");
inline constexpr ScriptID kKind = FourCC("tKnd");
inline constexpr ScriptID kKindA = FourCC("kdA ");
inline constexpr ScriptID kKindB = FourCC("kdB ");
/// A method that renames its thing and then fails.
inline constexpr ScriptID kBreak = FourCC("tBrk");
/// A method that takes the new name as its direct parameter.
inline constexpr ScriptID kRename = FourCC("tRen");
/// The major number of the script version that asks.
inline constexpr ScriptID kVersion = FourCC("tVer");
/// The preference object's one property: the workspace's value.
inline constexpr ScriptID kLevel = FourCC("tLvl");
inline constexpr int32 kMaxCount = 100;

/// The things' data as a test reads it.
struct ThingState {
    std::string name;
    VokReal width = 0;
    int32 count = 0;
};

/// Declares the classes and the names once; safe to call again.
void Define();

/// A database with a root and things of those names; its workspace answers level.
class Model {
public:
    explicit Model(std::vector<std::string> names, int32 level = 7);
    ~Model();

    IDataBase* DataBase() const { return fDataBase.get(); }
    InterfacePtr<IScript> Root() const;
    InterfacePtr<IScript> Thing(int32 index) const;
    UID ThingUID(int32 index) const;
    int32 CountThings() const;
    ThingState State(int32 index) const;

private:
    std::unique_ptr<IDataBase> fDataBase;
};

/// The property codes in the order the provider was asked to set them, since the last clear.
std::vector<ScriptID>& SetOrder();
} // namespace ScriptTest
