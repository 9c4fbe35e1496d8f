// The page setup family and its command's work on preferences.

#include "app/document/CreateDocument.h"
#include "host/base/ErrorUtils.h"
#include "host/data/ITargetRefData.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"
#include "tests/support/StoredBytes.h"

using namespace PrefsTesting;

namespace {

// Checks the page setup preferences of the application and of documents, and the command that
// writes them. Command tests copy the current preferences into the command's data with FillFrom,
// change a few values, run the command and read the preferences back. An empty target stands for
// the application, a document's reference for that document, and a reference to a preferences
// object for that object alone. Since the application's preferences and the undo history outlast a
// single step, tests that change them finish by undoing, clearing or forgetting what they did.
TEST_F(AppTest, ABindingOtherThanZeroOrOneBecomesTheLocalesBinding)
{
    struct Case {
        VokLocaleId locale;
        int32 binding;
    };
    // As new preferences start: feature set 1 binds left-to-right for languages 33 to 35.
    const Case cases[] = {
        {{1, 0, 33}, 0},
        {{1, 0, 35}, 0},
        {{1, 0, 20}, 1},
        {{3, 0, 20}, 1},
        {{3, 0, 14}, 0},
        {{0, 0, 1}, 0},
        {{2, 0, 20}, 0},
    };
    for (const Case& c : cases) {
        FreshAppWorkspace app(c.locale);
        auto setup = app.Prefs<IPageSetupPrefs>();
        // One value above and one below the two valid bindings.
        for (int32 given : {2, -1}) {
            // The sum of both constants less the expected one is the other binding. Starting from
            // that one shows that the setter really stores the locale's binding: had it merely
            // ignored the bad value, the opposite would still be there.
            setup->SetBinding(IPageSetupPrefs::kLeftToRight + IPageSetupPrefs::kRightToLeft - c.binding);
            setup->SetBinding(given);
            EXPECT_EQ(setup->GetBinding(), c.binding) << int(c.locale.featureSet) << "/" << c.locale.language;
        }
    }
}

TEST_F(AppTest, ANewDocSetupCmdDataKeepsFirstPageAndIntent)
{
    // The command is created but not processed, so the checks see the data as it starts out.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPageSetupPrefsCmdBoss));
    auto& data = DataOn<IDocSetupCmdData>(*cmd);
    EXPECT_EQ(data.GetStartPageNumber(), IDocSetupCmdData::kUnchanged);
    EXPECT_EQ(data.GetIntent(), IDocSetupCmdData::kUnchanged);
    EXPECT_EQ(data.GetUniformBleed(), kTrue);
    EXPECT_EQ(data.GetUniformSlug(), kFalse);
    // New data holds an empty page size, not the one in the preferences, so a command that should
    // keep the size needs it copied in first.
    EXPECT_EQ(*data.GetPageSize(), VokPageSize(0, 0));
    EXPECT_EQ(data.GetHorizontalPixelScale(), 1.0);
    EXPECT_TRUE(data.GetTarget()->IsNull());
}

/// Data that keeps every value of the preferences but those the test changes.
void FillFrom(IDocSetupCmdData& data, const UIDRef& target, const IPageSetupPrefs& p)
{
    // Intent and first page number are not copied, because new data already says kUnchanged for
    // both. The pixel scale is left alone too and stays 1 unless a test sets it. The two counts
    // are narrowed to int16, the type in which the data takes them.
    data.Set(target, p.GetPageSize(), int16(p.GetPageCount()), int16(p.GetPagesPerSpread()),
        p.GetWideOrientation(), p.GetBinding(), p.GetBindingOption());
    data.SetBleed(p.GetBleed());
    data.SetUniformBleed(p.GetUniformBleed());
    data.SetSlug(p.GetSlug());
    data.SetUniformSlug(p.GetUniformSlug());
}

TEST_F(AppTest, ThePageSetupCommandSetsTheApplicationsPreferences)
{
    auto app = AppPrefs<IPageSetupPrefs>();
    ASSERT_EQ(RunFilled(kSetPageSetupPrefsCmdBoss,
                  [&](ICommand& cmd) {
                      auto& data = DataOn<IDocSetupCmdData>(cmd);
                      FillFrom(data, {}, *app);
                      // Only the orientation is changed here, yet the stored page size turns with
                      // it: 612 by 792 becomes 792 by 612.
                      data.SetWideOrientation(kTrue);
                      data.SetPagesPerSpread(1);
                      data.SetPageCount(4);
                      data.SetUniformBleed(kTrue);
                      // With the uniform flag on, the top value, 9, is stored for all four sides.
                      // The slug below has its flag off and keeps its four different values.
                      data.SetBleed({3, 9, 5, 7});
                      data.SetUniformSlug(kFalse);
                      data.SetSlug({1, 2, 3, 4});
                      data.SetPixelScale({2, 2});
                  }),
        kNoError);
    EXPECT_EQ(app->GetPageSize(), VokPageSize(792, 612));
    EXPECT_EQ(app->GetWideOrientation(), kTrue);
    EXPECT_EQ(app->GetPagesPerSpread(), 1);
    EXPECT_EQ(app->GetPageCount(), 4);
    EXPECT_EQ(app->GetBleed(), (VokRect{9, 9, 9, 9}));
    EXPECT_EQ(app->GetSlug(), (VokRect{1, 2, 3, 4}));
    // -1 keeps the first page number and intent; the pixel scale is the document's business.
    EXPECT_EQ(app->GetStartPageNumber(), 1);
    EXPECT_EQ(app->GetIntent(), IPageSetupPrefs::kPrintIntent);
    EXPECT_EQ(app->GetHorizontalPixelScale(), 1.0);
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Page Setup"));
    ASSERT_TRUE(UndoHistory::Undo());
    // A single undo brings back both the size and the pages per spread, so the command wrote them
    // in one step.
    EXPECT_EQ(app->GetPageSize(), VokPageSize(612, 792));
    EXPECT_EQ(app->GetPagesPerSpread(), 2);
}

TEST_F(AppTest, ThePageSetupCommandStoresADocumentsOwnValues)
{
    TestDocument doc;
    auto setup = doc.Prefs<IPageSetupPrefs>();
    InterfacePtr<ISubject> subject(doc.Workspace());
    ASSERT_EQ(RunFilled(kSetPageSetupPrefsCmdBoss,
                  [&](ICommand& cmd) {
                      auto& data = DataOn<IDocSetupCmdData>(cmd);
                      FillFrom(data, doc.Ref(), *setup);
                      data.SetIntent(IPageSetupPrefs::kWebIntent);
                      data.SetPagesPerSpread(1);
                      // A document takes the pixel scale, horizontal first and vertical second, so
                      // 3 is read back as the vertical one. The application, given a scale in the
                      // test above, stayed at 1.
                      data.SetPixelScale({2, 3});
                      data.SetUniformBleed(kFalse);
                      data.SetBleed({1, 2, 3, 4});
                  }),
        kNoError);
    EXPECT_EQ(setup->GetIntent(), IPageSetupPrefs::kWebIntent);
    EXPECT_EQ(setup->GetPagesPerSpread(), 1);
    EXPECT_EQ(setup->GetVerticalPixelScale(), 3.0);
    EXPECT_EQ(setup->GetBleed(), (VokRect{1, 2, 3, 4}));
    // The application's intent is read as well, to show that a document's change does not spill
    // over into the defaults.
    EXPECT_EQ(AppPrefs<IPageSetupPrefs>()->GetIntent(), IPageSetupPrefs::kPrintIntent);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(setup->GetIntent(), IPageSetupPrefs::kPrintIntent);
    EXPECT_EQ(setup->GetPagesPerSpread(), 2);
}

// More pages per spread than a spread may hold are refused as the page commands refuse them,
// for a document and for the application alike, and change nothing; the limit itself is taken.
TEST_F(AppTest, ThePageSetupCommandRefusesMorePagesPerSpreadThanASpreadHolds)
{
    NewDocOptionValues options;
    options.pageCount = 5;
    // The database is declared before the node and the preferences, so it is destroyed after the
    // pointers into it.
    std::unique_ptr<IDataBase> db = CreateDocument(options);
    ASSERT_TRUE(db);
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
    auto setup = QueryPreferences<IPageSetupPrefs>(node.get());
    auto app = AppPrefs<IPageSetupPrefs>();
    const UIDRef document(db.get(), db->GetRootUID());
    // Everything but the pages per spread is copied from the target's own preferences, so a
    // refusal can only be due to that number.
    auto setPagesPerSpread = [](const UIDRef& target, const IPageSetupPrefs& from, int32 count) {
        return RunFilled(kSetPageSetupPrefsCmdBoss, [&](ICommand& cmd) {
            auto& data = DataOn<IDocSetupCmdData>(cmd);
            FillFrom(data, target, from);
            data.SetPagesPerSpread(int16(count));
        });
    };

    // The bytes are taken before the refused run; comparing them afterwards covers the whole
    // document, not just the preferences that have getters.
    const DocumentBytes before = StoredBytes(*db);
    EXPECT_EQ(setPagesPerSpread(document, *setup, 11), kCantExceedSpreadPageLimitError);
    // The message is read before the error is cleared below. It names 10 as the limit, and 11 is
    // the first number beyond it.
    EXPECT_EQ(ErrorUtils::VokGetGlobalErrorString().GetText(), "A spread can have at most 10 pages.");
    EXPECT_EQ(StoredBytes(*db), before);
    // Cleared so that the document's refusal cannot be mistaken for the outcome of the
    // application's run that follows.
    ErrorUtils::VokClearGlobalErrorCode();
    EXPECT_EQ(setPagesPerSpread({}, *app, 11), kCantExceedSpreadPageLimitError);
    EXPECT_EQ(app->GetPagesPerSpread(), 2);
    ErrorUtils::VokClearGlobalErrorCode();
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);

    EXPECT_EQ(setPagesPerSpread(document, *setup, 10), kNoError);
    EXPECT_EQ(setup->GetPagesPerSpread(), 10);
    EXPECT_EQ(setPagesPerSpread({}, *app, 10), kNoError);
    EXPECT_EQ(app->GetPagesPerSpread(), 10);
    // The application was changed last, so its step is the one undone; the document's step stays
    // in the history.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(app->GetPagesPerSpread(), 2);
    // The database ends with this test while the history still has a step for it, so the history
    // has to drop it first.
    UndoHistory::ForgetDataBase(db.get());
}

TEST_F(AppTest, ThePageSetupCommandMayTargetAPreferencesObject)
{
    FreshAppWorkspace preset({0, 0, 1});
    auto target = preset.Prefs<IPageSetupPrefs>();
    ASSERT_EQ(RunFilled(kSetPageSetupPrefsCmdBoss,
                  [&](ICommand& cmd) {
                      FillFrom(DataOn<IDocSetupCmdData>(cmd), {}, *target);
                      DataOn<IDocSetupCmdData>(cmd).SetIntent(IPageSetupPrefs::kOvelIntent);
                      // The target inside the page setup data is left empty, which by itself would
                      // mean the application. The reference given here names the preferences
                      // object, and the checks below show that it decides: the preset gets the new
                      // intent and the application keeps the print intent.
                      DataOn<ITargetRefData>(cmd).Set(::GetUIDRef(target.get()));
                  }),
        kNoError);
    EXPECT_EQ(target->GetIntent(), IPageSetupPrefs::kOvelIntent);
    EXPECT_EQ(AppPrefs<IPageSetupPrefs>()->GetIntent(), IPageSetupPrefs::kPrintIntent);
    // The step belongs to the preset's workspace, which does not outlive the test.
    UndoHistory::Clear();
}

TEST_F(AppTest, ADocumentCountsItsOwnPages)
{
    TestDocument doc;
    auto setup = doc.Prefs<IPageSetupPrefs>();
    // A document derives both numbers from its own pages and sections, so these setters have no
    // effect on what it reports: with no pages the count is 0, not 7, and the first page number is
    // 1, not 3.
    setup->SetPageCount(7);
    setup->SetStartPageNumber(3);
    EXPECT_EQ(setup->GetPageCount(), 0);
    EXPECT_EQ(setup->GetStartPageNumber(), 1);
    // The application reports a stored count of 1, which the calls on the document have not
    // touched.
    EXPECT_EQ(AppPrefs<IPageSetupPrefs>()->GetPageCount(), 1);
}

TEST_F(AppTest, OneVariantReadsWhatTheOtherWrote)
{
    auto app = AppPrefs<IPageSetupPrefs>();
    {
        // The preferences are set directly here, not by a command, so the scope supplies the step
        // that the undo at the end takes back. It closes before the document is made.
        TransactionScope change("change", UndoMode::kRegular);
        app->SetPageSize({400, 500, 2, 3});
        app->SetBinding(IPageSetupPrefs::kRightToLeft);
        app->SetSlug({1, 2, 3, 4});
        app->SetIntent(IPageSetupPrefs::kWebIntent);
        app->SetPixelScale({4, 5});
        app->SetStartPageNumber(9);
    }
    TestDocument doc;
    auto setup = doc.Prefs<IPageSetupPrefs>();
    ReadInto(setup.get(), StreamOf(app.get()));
    EXPECT_EQ(setup->GetPageSize(), VokPageSize(400, 500, 2, 3));
    EXPECT_EQ(setup->GetBinding(), IPageSetupPrefs::kRightToLeft);
    EXPECT_EQ(setup->GetSlug(), (VokRect{1, 2, 3, 4}));
    EXPECT_EQ(setup->GetIntent(), IPageSetupPrefs::kWebIntent);
    EXPECT_EQ(setup->GetHorizontalPixelScale(), 4.0);
    // Comparing the streams goes further than the getters. A document reports its own first page
    // number, yet what it writes must still match the application's stream, where 9 was set.
    EXPECT_EQ(StreamOf(setup.get()), StreamOf(app.get()));
    // Puts the application's preferences back for the tests that follow.
    UndoHistory::Undo();
}

} // namespace
