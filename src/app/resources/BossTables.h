#pragma once
// Which implementations each boss class aggregates: tables, no logic. Each concern keeps its
// own table file; a class may be declared in one file and extended in another.

#include "app/resources/AppClassIDs.h"
#include "host/om/IObjectModel.h"

#include <initializer_list>

struct BossClass {
    ClassID cls;
    /// kInvalidClass: no parent, or the parent given where the class was declared.
    ClassID parent;
    std::initializer_list<BossEntry> entries;
};

/// Returns true, so that a static initializer can call it. Tables are defined in the order
/// of their files' names.
bool AddBossTable(const char* name, std::initializer_list<BossClass> classes);
void DefineBossClasses(IObjectModel& model);

#define QUIRE_BOSS_CAT2(a, b) a##b
#define QUIRE_BOSS_CAT(a, b) QUIRE_BOSS_CAT2(a, b)
/// Defines one table of boss classes: QUIRE_BOSS_TABLE("30-layout", {...});
#define QUIRE_BOSS_TABLE(name, ...)                                                                          \
    [[maybe_unused]] static const bool QUIRE_BOSS_CAT(kBossTable_, __LINE__) = AddBossTable(name, __VA_ARGS__)
