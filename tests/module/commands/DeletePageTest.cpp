// Deleting pages: what the delete-page command refuses, and that a refusal leaves nothing behind.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/db/Transaction.h"
#include "host/services/ErrorStrings.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <functional>

namespace {

/// Two spreads of two pages and a master spread of one.
struct Doc {
    Doc()
    {
        first = fixture.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        second = fixture.AddSpread({{0, 500, 300, 900}, {300, 500, 600, 900}});
        master = fixture.AddMasterSpread({{0, 0, 300, 400}});
    }
    IDataBase* db() const { return fixture.DataBase(); }
    UID Page(UID spread, int32 i) const { return fixture.Spread(spread)->GetPageUIDAt(i); }
    bool Marked(UID page) const { return InterfacePtr<IDeletionMarkData>(db(), page)->Get(); }

    SpreadFixture fixture;
    UID first, second, master;
};

ErrorCode DeletePages(const UIDList& pages)
{
    return RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(pages); });
}

struct Refusal {
    const char* name;
    ErrorCode error;
    /// The pages to delete, after any preparation of the document.
    std::function<UIDList(Doc&)> pages;
};

const Refusal kRefusals[] = {
    {"blocked", kDeletionBlockedError,
        [](Doc& d) {
            InterfacePtr<IDeletionGuard>(d.db(), d.Page(d.second, 1))->SetDeletionBlocked(kTrue);
            return UIDList(d.db(), {d.Page(d.first, 0), d.Page(d.second, 1)});
        }},
    {"twice", kPageOrSpreadDeletePendingError,
        [](Doc& d) {
            return UIDList(d.db(), {d.Page(d.first, 1), d.Page(d.second, 0), d.Page(d.first, 1)});
        }},
    {"already_marked", kPageOrSpreadDeletePendingError,
        [](Doc& d) {
            InterfacePtr<IDeletionMarkData>(d.db(), d.Page(d.second, 0))->Set(kTrue);
            return UIDList(d.db(), {d.Page(d.second, 0)});
        }},
    {"document_and_master", kGenericFailure,
        [](Doc& d) {
            return UIDList(d.db(), {d.Page(d.first, 0), d.Page(d.master, 0)});
        }},
    {"master_and_document", kGenericFailure,
        [](Doc& d) {
            return UIDList(d.db(), {d.Page(d.master, 0), d.Page(d.second, 1)});
        }},
    // An object that is not a page has no place in the page list, as master pages have none.
    {"spread", kGenericFailure, [](Doc& d) { return UIDList(d.db(), {d.second}); }},
};

class DeletePageRefusalTest : public AppTest, public ::testing::WithParamInterface<Refusal> { };

// The pages marked before the refusal are unmarked again with the rest of the transaction, so
// that they can be deleted later.
TEST_P(DeletePageRefusalTest, RefusesWithAMessageAndLeavesEveryStoredByte)
{
    Doc d;
    const UIDList pages = GetParam().pages(d);
    const DocumentBytes before = StoredBytes(*d.db());

    EXPECT_EQ(DeletePages(pages), GetParam().error);

    EXPECT_EQ(StoredBytes(*d.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_FALSE(ErrorStrings::GetErrorString(GetParam().error).GetText().empty());
    EXPECT_FALSE(d.Marked(d.Page(d.first, 0)));
    EXPECT_FALSE(d.Marked(d.Page(d.first, 1)));
}

INSTANTIATE_TEST_SUITE_P(Pages, DeletePageRefusalTest, ::testing::ValuesIn(kRefusals),
    [](const auto& info) { return std::string(info.param.name); });

class DeletePageTest : public AppTest { };

TEST_F(DeletePageTest, DeletingNoPagesDoesNothing)
{
    Doc d;
    const DocumentBytes before = StoredBytes(*d.db());

    EXPECT_EQ(DeletePages(UIDList(d.db())), kNoError);

    EXPECT_EQ(StoredBytes(*d.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
