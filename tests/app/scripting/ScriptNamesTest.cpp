/*
 * Tests the tables of script names in two ways: by walking all entries for clashes and loose ends,
 * and by looking up chosen names. The lookups go through Find for a type's names and FindParameter
 * for a method's, and both can answer with an entry that is not the type's own. They compare codes
 * as well as names, since one name can stand for different codes.
 */
#include "app/scripting/ScriptNames.h"
#include "host/scripting/ScriptingIDs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// The tables are written by hand: a name given twice would hide the later entry, and an
// element type without a name would make error messages unreadable.
TEST(ScriptNamesTest, TablesAreConsistent)
{
    // The flag for parameters is part of the key, so a parameter may share its name with a
    // property or method of the same type, but not with another parameter.
    std::set<std::tuple<uint32, std::string, bool>> seen;
    std::set<uint32> types;
    // All object types are gathered in a pass of their own, because an entry may refer to a type
    // that comes later in the tables.
    for (const ScriptName* n : ScriptNames::All())
        if (n->kind == ScriptNameKind::kObjectType)
            types.insert(n->code.Get());
    for (const ScriptName* n : ScriptNames::All()) {
        const std::string name(n->name);
        EXPECT_FALSE(name.empty());
        const bool parameter = n->kind == ScriptNameKind::kParameter;
        if (n->kind != ScriptNameKind::kObjectType) {
            EXPECT_TRUE(seen.insert({n->objectType.Get(), name, parameter}).second)
                << ScriptNames::TypeName(n->objectType) << "." << name << " is given twice";
        }
        if (n->kind == ScriptNameKind::kElements || n->kind == ScriptNameKind::kSingleton) {
            EXPECT_TRUE(types.count(n->elementType.Get())) << name << " names an object type without a name";
        }
        // Within one entry, names and codes must each be unique, so that a value can be turned
        // into its name and back without doubt.
        std::set<std::string> values;
        std::set<uint32> codes;
        for (const ScriptEnumName& e : n->enums) {
            EXPECT_TRUE(values.insert(std::string(e.name)).second) << name << ": " << e.name;
            EXPECT_TRUE(codes.insert(e.code.Get()).second) << name << ": " << e.name;
        }
        if (n->kind == ScriptNameKind::kMethod) {
            // A method with neither flag set gives 0 here.
            EXPECT_NE(n->flags & (ScriptNameFlag::kOnObject | ScriptNameFlag::kOnCollection), 0u)
                << name << " can be called on nothing";
        }
    }
}

TEST(ScriptNamesTest, LookupsPreferTheTypesOwnNames)
{
    const ScriptID page = FourCC("page");
    const ScriptName* index = ScriptNames::Find(page, "index");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->code, ScriptProperty::kIndex);
    const ScriptName* label = ScriptNames::Find(page, "label");
    ASSERT_TRUE(label);
    // A page has no label entry of its own, so the lookup falls back to the one shared by all
    // object types.
    EXPECT_EQ(label->objectType, kAnyObjectType);
    EXPECT_EQ(ScriptNames::Find(page, "nonsense"), nullptr);

    const ScriptName* add = ScriptNames::Find(page, "add");
    ASSERT_TRUE(add);
    // The object type is passed along with the method, because the same add can take different
    // parameters for different types.
    const ScriptName* binding = ScriptNames::FindParameter(*add, page, "binding");
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->code, FourCC("BinD")) << "a page's own parameter before the set-up's binding";
    const ScriptName* at = ScriptNames::FindParameter(*add, page, "at");
    ASSERT_TRUE(at);
    EXPECT_EQ(at->code, ScriptLocation::kLocationParameter);

    const ScriptID document = FourCC("docu");
    const ScriptName* addDocument = ScriptNames::Find(document, "add");
    ASSERT_TRUE(addDocument);
    // The parameter is found although it belongs to the preset, whose type is looked up below as
    // "docp".
    const ScriptName* size = ScriptNames::FindParameter(*addDocument, document, "page_size");
    ASSERT_TRUE(size) << "documents:add takes the preset's names";
    EXPECT_EQ(size->code, FourCC("psiz"));
    // OrderOf has to put page_size before page_count.
    EXPECT_TRUE(ScriptNames::OrderOf(ScriptNames::Find(FourCC("docp"), "page_size"))
        < ScriptNames::OrderOf(ScriptNames::Find(FourCC("docp"), "page_count")));
}

} // namespace
