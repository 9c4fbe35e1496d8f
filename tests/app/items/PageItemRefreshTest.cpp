// Pages that show a master re-read it when the document's pages per spread change: each
// tells its spread and redraws the views.

#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IPageItemRefresh.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"

#include <gtest/gtest.h>

namespace {

class PageItemRefreshTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        fFirst = fDoc->AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        fSecond = fDoc->AddSpread({{0, 0, 300, 400}});
        const UID master = fDoc->AddMasterSpread({{0, 0, 300, 400}});
        CmdUtils::AutoUndoSequencePtr building(DB());
        // The first page of each spread shows the master; the second page of the first does not.
        for (UID spread : {fFirst, fSecond})
            InterfacePtr<IPageMasterInfo>(DB(), fDoc->Spread(spread)->GetPageUIDAt(0))
                ->SetMasterSpreadUID(master);
        fViews = QueryUtils<IInvalidationUtils>();
        ASSERT_TRUE(fViews);
    }
    void TearDown() override
    {
        fViews.reset();
        SpreadFixtureTest::TearDown();
    }
    InterfacePtr<IPageSetupPrefs> Setup() const
    {
        InterfacePtr<IDocumentNode> node(DB(), fDoc->Document());
        return QueryPreferences<IPageSetupPrefs>(node.get());
    }

    UID fFirst = kInvalidUID, fSecond = kInvalidUID;
    InterfacePtr<IInvalidationUtils> fViews;
};

TEST_F(PageItemRefreshTest, AChangeOfPagesPerSpreadRefreshesThePagesThatShowTheirMaster)
{
    InterfacePtr<IPageSetupPrefs> setup = Setup();
    ASSERT_TRUE(setup);
    InterfacePtr<ISubject> first(DB(), fFirst);
    RecordingObserver heard(first.get(), IPageMasterInfo::kIID);
    CmdUtils::AutoUndoSequencePtr changing(DB());
    const int32 stored = setup->GetPagesPerSpread();
    const int32 redraws = fViews->CountRedraws();

    setup->SetPagesPerSpread(stored);
    EXPECT_EQ(fViews->CountRedraws(), redraws);

    // A value that keeps the stored one still differs from it, so the pages are refreshed.
    setup->SetPagesPerSpread(0);
    EXPECT_EQ(setup->GetPagesPerSpread(), stored);
    EXPECT_EQ(fViews->CountRedraws(), redraws + 2);
    EXPECT_EQ(heard.Count(kPageItemsRefreshedMessage), 1);

    setup->SetPagesPerSpread(stored + 1);
    EXPECT_EQ(setup->GetPagesPerSpread(), stored + 1);
    EXPECT_EQ(fViews->CountRedraws(), redraws + 4);
    EXPECT_EQ(heard.Count(kPageItemsRefreshedMessage), 2);
}

TEST_F(PageItemRefreshTest, ADeepRefreshOfTheDocumentRefreshesEveryPage)
{
    InterfacePtr<IPageItemRefresh> document(DB(), fDoc->Document());
    ASSERT_TRUE(document);
    InterfacePtr<ISubject> second(DB(), fSecond);
    RecordingObserver heard(second.get(), IPageMasterInfo::kIID);
    const int32 redraws = fViews->CountRedraws();

    document->Refresh(nullptr, IPageMasterInfo::kIID, kFalse);
    EXPECT_EQ(fViews->CountRedraws(), redraws + 1);
    EXPECT_EQ(heard.Count(kPageItemsRefreshedMessage), 0);

    document->Refresh(nullptr, IPageMasterInfo::kIID, kTrue);
    EXPECT_EQ(fViews->CountRedraws(), redraws + 4);
    EXPECT_EQ(heard.Count(kPageItemsRefreshedMessage), 1);
}

} // namespace
