// A page setup change that is refused, by the command itself or by one of the page commands it
// runs, leaves every stored byte of the document as it was and adds no undo step.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs a table of page setup changes that must be refused, each on a newly built three-page
// document. The stored bytes and the number of undo steps are taken after building and compared
// again after the refusal, so a change left half done would show in either. At the end of a row
// the error is cleared and the history forgets the document, which keeps one row from affecting
// the next.
TEST_F(AppTest, ARefusedPageSetupChangeLeavesTheDocumentAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(IDocSetupCmdData&)> change;
        ErrorCode error;
    };
    // The counts all fit int16, so 10000 reaches the command unchanged and is refused as a page
    // count.
    const Case kCases[] = {
        {"no pages", [](IDocSetupCmdData& d) { d.SetPageCount(0); }, kGenericFailure},
        {"fewer than no pages", [](IDocSetupCmdData& d) { d.SetPageCount(-3); }, kGenericFailure},
        {"more pages than a document holds", [](IDocSetupCmdData& d) { d.SetPageCount(10000); },
            kCantExceedPubPageLimitError},
        {"a page too wide, with a new intent",
            [](IDocSetupCmdData& d) {
                // The size is refused but the intent is a valid value. If the command stored the
                // intent and then failed on the size, the byte comparison would catch it.
                d.SetPageSize({20000, 792});
                d.SetIntent(IPageSetupPrefs::kWebIntent);
            },
            kCantSetPageSizeError},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The document is declared first because the notation and the pointers below refer to it
        // and must go before it.
        SpreadFixture doc;
        PageSideNotation notation(doc, NotationPages{612, 612, 792});
        InterfacePtr<IDocumentNode> node(doc.DataBase(), doc.Document());
        InterfacePtr<IPageSetupPrefs> p = QueryPreferences<IPageSetupPrefs>(node.get());
        {
            // The building shares one undo sequence, and the braces end it before the bytes and
            // steps are recorded.
            CmdUtils::AutoUndoSequencePtr building(doc.DataBase());
            p->SetPagesPerSpread(2);
            notation.Build("[|a] [b|c]");
            InterfacePtr<ISectionCollection>(doc.DataBase(), doc.Document())->AddSection(kInvalidUID);
        }
        const DocumentBytes before = StoredBytes(*doc.DataBase());
        const int32 steps = UndoHistory::CountUndoSteps();
        EXPECT_EQ(ChangePageSetup(doc.DataBase(), c.change), c.error);
        ErrorUtils::VokClearGlobalErrorCode();
        EXPECT_EQ(StoredBytes(*doc.DataBase()), before);
        EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);
        // The document is destroyed at the end of this pass, so its building step must leave the
        // history now.
        UndoHistory::ForgetDataBase(doc.DataBase());
    }
}

} // namespace
