/*
 * Drives the spread facade against a document and checks what it reads back for layout policies,
 * optional page flags and colour labels. The fixture builds one spread of three pages in a row and
 * a master spread with a single page, and keeps the page UIDs so that a test picks pages by index.
 * Changes go in through the facade, or straight into a page's own interfaces where the master has
 * to be prepared, and the facade is then asked for the result.
 */
#include "host/items/IPersistUIDData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadFacade.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <vector>

namespace {

class SpreadFacadeTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fFacade = QueryUtils<Facade::ISpreadFacade>();
        ASSERT_TRUE(fFacade);
        fDoc = std::make_unique<SpreadFixture>();
        fSpread = fDoc->AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}, {600, 0, 900, 400}});
        // The master page has the same bounds as page 0, which the follow-master test relies on.
        fMaster = fDoc->AddMasterSpread({{0, 0, 300, 400}});
        InterfacePtr<ISpread> spread = fDoc->Spread(fSpread);
        for (int32 i = 0; i < 3; ++i)
            fPages.push_back(spread->GetPageUIDAt(i));
    }
    void TearDown() override
    {
        // Document and facade are both released before AppTest::TearDown runs.
        fDoc.reset();
        fFacade.reset();
        AppTest::TearDown();
    }
    UIDList Pages(std::initializer_list<int> indices) const
    {
        UIDList list(fDoc->DataBase());
        for (int i : indices)
            list.Append(fPages[std::size_t(i)]);
        return list;
    }
    UID MasterPage() const { return fDoc->Spread(fMaster)->GetPageUIDAt(0); }

    InterfacePtr<Facade::ISpreadFacade> fFacade;
    std::unique_ptr<SpreadFixture> fDoc;
    UID fSpread, fMaster;
    std::vector<UID> fPages;
};

TEST_F(SpreadFacadeTest, SetsAndListsDistinctLayoutPoliciesAndOptionalFlags)
{
    EXPECT_EQ(fFacade->SetLayoutPolicy(Pages({0, 1}), 2), kNoError);
    EXPECT_EQ(fFacade->SetLayoutPolicy(Pages({2}), 0), kNoError);
    // The 7 must be gone afterwards, because the call replaces what the vector held. Pages 0 and 1
    // share policy 2 and page 2 has 0, so the distinct values come back in ascending order, not in
    // page order.
    std::vector<int32> policies{7};
    fFacade->GetLayoutPolicies(Pages({0, 1, 2}), policies);
    EXPECT_EQ(policies, (std::vector<int32>{0, 2}));

    EXPECT_EQ(fFacade->SetOptionalPage(Pages({0, 2}), kTrue), kNoError);
    std::vector<bool16> flags;
    // Three pages give two distinct flags, with kFalse first although page 0 is kTrue.
    fFacade->GetOptionalPageFlags(Pages({0, 1, 2}), flags);
    EXPECT_EQ(flags, (std::vector<bool16>{kFalse, kTrue}));
}

TEST_F(SpreadFacadeTest, ResolvesFollowMasterWhileTheMasterPageCoversTheSameBounds)
{
    InterfacePtr<IPageMasterInfo> info(fDoc->DataBase(), fPages[0], IPageMasterInfo::kIID);
    const UIDList page = Pages({0});
    // A document page without its master cannot be resolved.
    EXPECT_EQ(fFacade->SetLayoutPolicy(page, ILayoutObject::kLayoutPolicyFollowMaster), kNoError);
    EXPECT_FALSE(fFacade->CanResolveLayoutPolicies(page));
    // An empty list does not count as resolvable either.
    EXPECT_FALSE(fFacade->CanResolveLayoutPolicies(UIDList(fDoc->DataBase())));

    info->SetMasterSpreadUID(fMaster);
    InterfacePtr<ILayoutObject> master(fDoc->DataBase(), MasterPage(), ILayoutObject::kIID);
    master->SetLayoutPolicy(3);
    std::vector<int32> policies;
    fFacade->GetEffectiveLayoutPolicies(page, policies);
    EXPECT_EQ(policies, std::vector<int32>{3});
    EXPECT_TRUE(fFacade->CanResolveLayoutPolicies(page));

    InterfacePtr<IGeometry> masterPage(fDoc->DataBase(), MasterPage(), IGeometry::kIID);
    // Narrowing the master page from 300 to 200 ends the match with page 0. The effective policy
    // turns from the master's 3 into 5, although the master is still assigned.
    masterPage->SetPathBoundingBox(VokRect{0, 0, 200, 400});
    fFacade->GetEffectiveLayoutPolicies(page, policies);
    EXPECT_EQ(policies, std::vector<int32>{5});
    EXPECT_FALSE(fFacade->CanResolveLayoutPolicies(page));
}

TEST_F(SpreadFacadeTest, ColourLabelOfAPageASpreadAndAMasterSpread)
{
    IDataBase* db = fDoc->DataBase();
    const UID label{0x7777};
    EXPECT_EQ(fFacade->SetPageColorLabel(Pages({0}), UIDRef(db, label)), kNoError);
    EXPECT_EQ(fFacade->GetPageColorLabel(UIDRef(db, fPages[0])), label);
    // The spread answers with the label set on page 0, though pages 1 and 2 were given none.
    EXPECT_EQ(fFacade->GetPageColorLabel(UIDRef(db, fSpread)), label);
    // The label is written straight into the master page's record, past the facade, and the master
    // spread still reports kInvalidUID.
    InterfacePtr<IPersistUIDData>(db, MasterPage(), IID_IPAGECOLORLABEL)->SetUID(label);
    EXPECT_EQ(fFacade->GetPageColorLabel(UIDRef(db, fMaster)), kInvalidUID);
}

} // namespace
