// Inserting pages: where they go, the refusals that leave the document as it was, and undo.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "module/interfaces/IPageCmdData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

namespace {

constexpr VokRect kLeft{-612, 0, 0, 792};
constexpr VokRect kRight{0, 0, 612, 792};

class NewPageCmdTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fDoc = std::make_unique<SpreadFixture>();
    }
    void TearDown() override
    {
        fDoc.reset();
        AppTest::TearDown();
    }

    IDataBase* DB() const { return fDoc->DataBase(); }

    ErrorCode Insert(UID spread, int32 count, int32 position, bool fill = false)
    {
        return RunCommand(kInsertCommand, [&](ICommand& cmd) {
            CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                {DB(), spread}, count, position, nullptr, nullptr, kVokPageSizeDefault);
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(fill ? kTrue : kFalse);
        });
    }

    static constexpr ClassID kInsertCommand = kPrivateNewPageCmdBoss;
    std::unique_ptr<SpreadFixture> fDoc;
};

TEST_F(NewPageCmdTest, RefusalsLeaveTheDocumentAsItWasWithAReadableMessage)
{
    struct Case {
        int32 count;
        int32 position;
        ErrorCode error;
        const char* message;
    };
    const Case kCases[] = {
        {10000, 0, kCantExceedPubPageLimitError, "A document can have at most 9999 pages."},
        {9, 1, kCantExceedSpreadPageLimitError, "A spread can have at most 10 pages."},
        {1, 3, kGenericFailure, ""},
        {1, -2, kGenericFailure, ""},
        {-1, 0, kGenericFailure, ""},
    };
    fDoc->AddSpread({kRight});
    const UID spread = fDoc->AddSpread({kLeft, kRight});
    const StoredDocument before = StoredBytes(*DB());
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.count << " pages at " << c.position);
        EXPECT_EQ(Insert(spread, c.count, c.position), c.error);
        EXPECT_EQ(ErrorUtils::VokGetGlobalErrorString().GetText(), c.message);
        EXPECT_EQ(StoredBytes(*DB()), before);
        EXPECT_FALSE(UndoHistory::CanUndo());
        ErrorUtils::VokClearGlobalErrorCode();
    }
}

} // namespace
