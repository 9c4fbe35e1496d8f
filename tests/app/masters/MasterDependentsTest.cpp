// Which pages show a master: what the deletion of master pages asks before they go. The pages
// of a master being dropped are not asked about, since they go with it.

#include "host/masters/IMasterDependentsList.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

class MasterDependentsTest : public AppTest { };

TEST_F(MasterDependentsTest, PagesShowingAMasterAreFoundOnceOutsideTheMastersThemselves)
{
    SpreadFixture f;
    const UID a = f.AddMasterSpread({{0, 0, 100, 100}, {100, 0, 200, 100}});
    const UID b = f.AddMasterSpread({{0, 0, 100, 100}});
    const UID spread = f.AddSpread({{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100}});
    IDataBase* db = f.DataBase();
    auto page = [&](UID s, int32 i) { return f.Spread(s)->GetPageUIDAt(i); };
    auto apply = [&](UID p, UID master) { InterfacePtr<IPageMasterInfo>(db, p)->SetMasterSpreadUID(master); };
    apply(page(spread, 0), a);
    apply(page(spread, 1), b);
    apply(page(b, 0), a); // a master based on another

    UIDList dependents(db);
    InterfacePtr<IMasterDependentsList> ofA(db, a);
    ASSERT_TRUE(ofA);
    ofA->AppendDependents(&dependents);
    ofA->AppendDependents(&dependents);
    EXPECT_EQ(dependents, UIDList(db, {page(spread, 0), page(b, 0)}));

    UIDList users(db);
    EXPECT_EQ(QueryUtils<IMasterSpreadUtils>()->CollectPagesUsingMasters(UIDList(db, {a, b}), 3, &users), 2);
    EXPECT_EQ(users, UIDList(db, {page(spread, 0), page(spread, 1)}));
    UIDList none(db);
    EXPECT_EQ(QueryUtils<IMasterSpreadUtils>()->CollectPagesUsingMasters(UIDList(db), 0, &none), 0);
    EXPECT_TRUE(none.IsEmpty());
}

} // namespace
