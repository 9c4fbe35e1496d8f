// Which pages show a master: what the deletion of master pages asks before they go. The pages
// of a master being dropped are not asked about, since they go with it.

#include "host/items/geometry/IGeometry.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterDependentsList.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

// Each test makes its own SpreadFixture, and the second one holds two documents at once.
class MasterDependentsTest : public AppTest { };

TEST_F(MasterDependentsTest, PagesShowingAMasterAreFoundOnceOutsideTheMastersThemselves)
{
    SpreadFixture f;
    const UID a = f.AddMasterSpread({{0, 0, 100, 100}, {100, 0, 200, 100}});
    const UID b = f.AddMasterSpread({{0, 0, 100, 100}});
    const UID spread = f.AddSpread({{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100}});
    IDataBase* db = f.DataBase();
    auto page = [&](UID s, int32 i) { return f.Spread(s)->GetPageUIDAt(i); };
    // Sets the link directly on the page, without the command that applies masters.
    auto apply = [&](UID p, UID master) { InterfacePtr<IPageMasterInfo>(db, p)->SetMasterSpreadUID(master); };
    apply(page(spread, 0), a);
    apply(page(spread, 1), b);
    apply(page(b, 0), a); // a master based on another

    UIDList dependents(db);
    InterfacePtr<IMasterDependentsList> ofA(db, a);
    ASSERT_TRUE(ofA);
    ofA->AppendDependents(&dependents);
    // The second call on the same list must add nothing, as the pages are already in it.
    ofA->AppendDependents(&dependents);
    // The page of b counts as a dependent of a, because a master's page can be based on another
    // master. The third page of the spread has no master and stays out.
    EXPECT_EQ(dependents, UIDList(db, {page(spread, 0), page(b, 0)}));

    UIDList users(db);
    // Three pages have a or b as their master, but the page of b belongs to a master in the list
    // itself. That leaves two, and the returned count agrees with the list.
    EXPECT_EQ(QueryUtils<IMasterSpreadUtils>()->CollectPagesUsingMasters(UIDList(db, {a, b}), 3, &users), 2);
    EXPECT_EQ(users, UIDList(db, {page(spread, 0), page(spread, 1)}));
    UIDList none(db);
    EXPECT_EQ(QueryUtils<IMasterSpreadUtils>()->CollectPagesUsingMasters(UIDList(db), 0, &none), 0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(MasterDependentsTest, TheMasterListFindsItsSpreadsByPlaceAndByObject)
{
    SpreadFixture f;
    SpreadFixture other;
    const UID a = f.AddMasterSpread({{0, 0, 100, 100}});
    const UID b = f.AddMasterSpread({{0, 0, 100, 100}});
    const UID spread = f.AddSpread({{0, 0, 100, 100}});
    const UID foreign = other.AddMasterSpread({{0, 0, 100, 100}});
    InterfacePtr<IDocMasterSpreads> masters(f.DataBase(), f.Document());
    ASSERT_TRUE(masters);
    EXPECT_EQ(masters->GetMasterSpreadUIDAt(1), b);
    InterfacePtr<IGeometry> second(masters->QueryMasterSpreadAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(::GetUID(second.get()), b);
    // There are two masters, so 2 is the first index past the end. An index out of range on either
    // side gives a null pointer.
    EXPECT_FALSE(InterfacePtr<IGeometry>(masters->QueryMasterSpreadAt(2)));
    EXPECT_FALSE(InterfacePtr<IGeometry>(masters->QueryMasterSpreadAt(-1)));

    // The temporary InterfacePtr lives to the end of the full expression, so the raw pointer stays
    // valid throughout the call.
    EXPECT_EQ(masters->FindMasterSpreadIndexOf(InterfacePtr<IGeometry>(f.DataBase(), a).get()), 0);
    EXPECT_EQ(masters->FindMasterSpreadIndexOf(second.get()), 1);
    // Not a master of this document: a spread, a master of another document with the same
    // UID, nothing at all.
    EXPECT_EQ(masters->FindMasterSpreadIndexOf(InterfacePtr<IGeometry>(f.DataBase(), spread).get()), -1);
    // Without equal UIDs the next check would prove little. With them, a search that compared UIDs
    // alone would wrongly answer 0, so the database has to match as well.
    ASSERT_EQ(foreign, a);
    EXPECT_EQ(masters->FindMasterSpreadIndexOf(InterfacePtr<IGeometry>(other.DataBase(), foreign).get()), -1);
    EXPECT_EQ(masters->FindMasterSpreadIndexOf(nullptr), -1);
}

} // namespace
