#include "app/resources/BossTables.h"

#include <map>
#include <string>
#include <vector>

namespace {
struct StoredClass {
    ClassID cls;
    ClassID parent;
    std::vector<BossEntry> entries;
};

// Kept by file name, so that the order does not depend on the order of static initializers.
std::map<std::string, std::vector<StoredClass>>& Tables()
{
    static std::map<std::string, std::vector<StoredClass>> tables;
    return tables;
}
} // namespace

bool AddBossTable(const char* name, std::initializer_list<BossClass> classes)
{
    auto& table = Tables()[name];
    for (const BossClass& c : classes)
        table.push_back({c.cls, c.parent, {c.entries.begin(), c.entries.end()}});
    return true;
}

void DefineBossClasses(IObjectModel& model)
{
    for (const auto& [name, classes] : Tables())
        for (const StoredClass& c : classes)
            model.AddClass(c.cls, c.parent, c.entries);
}
