/*
 * Reads and sets the applied style of pages from scripts and checks the default, an accepted
 * change, refused values and a round trip through a file. The fixture makes a second style
 * directly in the database and hands it to the script engine as a global, so the scripts can
 * assign and compare it. Most checks are assertions inside the scripts, while the C++ side counts
 * undo steps. Those counts rely on the history being cleared after all preparation.
 */
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/layout/PageStyleIDs.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "app/session/AppServices.h"
#include "host/db/IDataBase.h"
#include "host/db/Transaction.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/scripting/IScript.h"
#include "host/scripting/ScriptErrors.h"
#include "module/interfaces/IPageList.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// A document of three pages, reached by scripts as `doc`, and a second style of its own as
/// `style`.
class PageAppliedStyleTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        ExpectRuns("doc = app.documents:add{page_count = 3}");
        IDataBase* db = OpenDocuments::At(0);
        const UID style = db->NewObject(kPageStyleBoss);
        fEngine->SetGlobalObject("style", InterfacePtr<IScript>(db, style).get());
        // Creating the document and the style must not count, so that the one step expected later
        // is the assignment alone.
        UndoHistory::Clear();
    }
};

TEST_F(PageAppliedStyleTest, PagesStartWithTheDefaultStyleAndTakeAnotherAsOneUndoableStep)
{
    // The third page is read again after the second changed, which shows that the assignment
    // reaches one page and not the shared default.
    ExpectRuns(R"(
        local default = doc.pages[1].applied_style
        assert(default ~= nil and default ~= style and doc.pages[3].applied_style == default)
        doc.pages[2].applied_style = style
        assert(doc.pages[2].applied_style == style and doc.pages[3].applied_style == default)
    )");
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    // Locals of the previous script are gone, so the default is read afresh from the first page,
    // which was never changed.
    ExpectRuns(R"(
        local default = doc.pages[1].applied_style
        app:undo()
        assert(doc.pages[2].applied_style == default)
        app:redo()
        assert(doc.pages[2].applied_style == style)
    )");
}

TEST_F(PageAppliedStyleTest, OnlyAStyleOfThePagesOwnDocumentIsTaken)
{
    struct Case {
        const char* value;
        ErrorCode code;
    };
    // A page, a number and a string are not styles and fail as bad parameters. A real style of
    // another document fails with a different code, so the two refusals must stay distinguishable.
    const Case cases[] = {
        {"doc.pages[1]", kScriptBadParameterError},
        {"3", kScriptBadParameterError},
        {"'style'", kScriptBadParameterError},
        {"other.pages[1].applied_style", kGenericFailure},
    };
    ExpectRuns("other = app.documents:add{page_count = 1}");
    // Creating `other` came after the clearing in SetUp, so the history is cleared again before
    // refusals are counted.
    UndoHistory::Clear();
    for (const Case& c : cases) {
        ExpectRuns(std::string("local ok, e = pcall(function() doc.pages[2].applied_style = ") + c.value
            + " end)\nassert(not ok and e.code == " + std::to_string(c.code)
            + ", tostring(e and e.code))\nassert(doc.pages[2].applied_style == doc.pages[1].applied_style)");
    }
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);
}

TEST_F(PageAppliedStyleTest, APageThatRecordsNoStyleHasTheDefaultAndStylesSurviveAFile)
{
    // The third page forgets its style: it reads the document's default, as the first does.
    {
        // Stores an invalid UID straight into the page's assignment. The scope ends with this
        // block, before the script reads the page.
        TransactionScope step(VokString("clear"), UndoMode::kRegular);
        IDataBase* db = OpenDocuments::At(0);
        const UID page = InterfacePtr<IPageList>(db, db->GetRootUID())->GetPageUIDAt(2);
        InterfacePtr<IPageLayoutAssignment>(db, page)->SetAssignment(kInvalidUID);
    }
    ExpectRuns("assert(doc.pages[3].applied_style == doc.pages[1].applied_style)");
    const std::unique_ptr<IDocumentFiles> files = CreateSQLiteDocumentFiles();
    // The service receives a plain pointer while `files` keeps ownership, so it has to be unset
    // before `files` goes out of scope.
    AppServices::SetDocumentFiles(files.get());
    const ScratchFolder folder("quire-pagestyle");
    const std::string file = Quoted((folder / "styles.quire").string());
    // The reopened document is judged by its own pages: the second must differ from the first, and
    // the third, which recorded no style, must again match the first.
    ExpectRuns("doc.pages[2].applied_style = style\ndoc:save(" + file + ")\nlocal again = app:open(" + file
        + ")\n" + R"(local p1, p2 = again.pages[1].applied_style, again.pages[2].applied_style
        assert(p1 ~= nil and p2 ~= nil and p1 ~= p2 and again.pages[3].applied_style == p1))");
    // The documents are closed while the file service is still set and the scratch folder still
    // exists.
    OpenDocuments::CloseAll();
    AppServices::SetDocumentFiles(nullptr);
}

} // namespace
