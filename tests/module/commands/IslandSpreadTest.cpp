#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/items/IIslandSpreadData.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

/// Hears the spread list's changes and the spreads each names.
class SpreadListObserver final : public IObserver {
public:
    explicit SpreadListObserver(ISubject* subject)
        : fSubject(subject)
    {
        fSubject->AttachObserver(this, ISpreadList::kIID);
    }
    ~SpreadListObserver() override { fSubject->DetachObserver(this, ISpreadList::kIID); }

    IVokUnknown* QueryInterface(VokIID iid) const override
    {
        return iid == IObserver::kIID ? const_cast<SpreadListObserver*>(this) : nullptr;
    }
    void AddRef() const override { }
    void Release() const override { }
    void Update(ClassID change, ISubject*, VokIID, void*) override { fChanges.push_back({change, {}}); }
    void LazyUpdate(ISubject*, VokIID, const LazyNotificationData* data) override
    {
        auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data);
        if (list && !fChanges.empty())
            fChanges.back().second = list->GetChanged();
    }

    std::vector<std::pair<ClassID, std::vector<UID>>> fChanges;

private:
    ISubject* fSubject;
};

class IslandSpreadTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fNames = BuildSpreads(fDoc, "[|a] [b|c] [d|e]");
        InterfacePtr<ISectionCollection>(fDoc.DataBase(), fDoc.Document())->AddSection(kInvalidUID);
        fMaster = fDoc.AddMasterSpread({{-600, 0, 0, 800}, {0, 0, 600, 800}});
    }

    UID SpreadAt(int32 index) const
    {
        return InterfacePtr<ISpreadList>(fDoc.DataBase(), fDoc.Document())->GetSpreadUIDAt(index);
    }
    ErrorCode SetIsland(std::initializer_list<UID> spreads, bool16 island)
    {
        return RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(island);
            cmd.SetItemList(UIDList(fDoc.DataBase(), spreads));
        });
    }
    std::string Spreads() const { return DescribeSpreads(fDoc.DataBase(), fNames); }

    SpreadFixture fDoc;
    PageNames fNames;
    UID fMaster = kInvalidUID;
};

TEST_F(IslandSpreadTest, SettingTheFlagMovesNothingAndNamesTheDocumentsSpreads)
{
    InterfacePtr<ISubject> subject(fDoc.DataBase(), fDoc.Document());
    SpreadListObserver heard(subject.get());
    const StoredDocument before = StoredBytes(*fDoc.DataBase());

    ASSERT_EQ(SetIsland({SpreadAt(2), fMaster, SpreadAt(0)}, kTrue), kNoError);
    EXPECT_EQ(Spreads(), "[|a]* [b|c] [d|e]*");
    EXPECT_TRUE(InterfacePtr<IIslandSpreadData>(fDoc.DataBase(), fMaster)->Get());
    ASSERT_EQ(heard.fChanges.size(), 1u);
    EXPECT_EQ(heard.fChanges[0].first, kSetIslandSpreadCmdBoss);
    EXPECT_EQ(heard.fChanges[0].second, (std::vector<UID>{SpreadAt(2), SpreadAt(0)}));
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "Toggle Island Spread");

    const StoredDocument after = StoredBytes(*fDoc.DataBase());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), after);
}

TEST_F(IslandSpreadTest, AnEmptyListDoesNothing)
{
    InterfacePtr<ISubject> subject(fDoc.DataBase(), fDoc.Document());
    SpreadListObserver heard(subject.get());
    const StoredDocument before = StoredBytes(*fDoc.DataBase());
    EXPECT_EQ(SetIsland({}, kFalse), kNoError);
    EXPECT_TRUE(heard.fChanges.empty());
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
