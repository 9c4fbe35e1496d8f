/*
 * Tests how a document is created, changed by the page-setup command and prepared on opening. A
 * responder declared once for the suite writes the signals it receives to a shared log, and the
 * tests compare that log with the stored preferences, the pages and the undo history. This shows
 * not only the final values but also the order: what was already set when a signal went out, and
 * which signals a refused change still sent. The log is emptied before each test, and a test that
 * makes several changes empties it itself where needed.
 */
#include "app/document/CreateDocument.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IOverlapObserver.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/TestResponder.h"

#include <string>
#include <vector>

namespace {

// Global because the responder is declared by class and the tests hold no instance of it to read
// from.
std::vector<std::string> gSignals;

/// Logs the signals it gets and, for the created signal, the page size the document has
/// by then: the page-setup responder runs first.
class LoggingResponder final : public CResponder {
public:
    explicit LoggingResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    // An entry is the signal's number in decimal. The created signal also gets the width and left
    // margin, read from the document's preferences at that moment, as in "3595 width 700 margin
    // 10".
    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<IDocSignalData> data(mgr, IDocSignalData::kIID);
        std::string entry = std::to_string(mgr->GetSignalID().Get());
        if (mgr->GetSignalID() == kDocumentCreatedSignal && data) {
            InterfacePtr<IDocumentNode> node(QueryDocumentNode(data->GetDocumentRef().GetDataBase()));
            InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
            InterfacePtr<IMarginPrefs> margins = QueryPreferences<IMarginPrefs>(node.get());
            // Margins that are not wanted are passed as null.
            VokReal left = 0;
            margins->GetMargins(&left, nullptr, nullptr, nullptr);
            // Whole numbers are enough here and keep the expected strings free of decimals.
            entry += " width " + std::to_string(int(setup->GetPageSize().width)) + " margin "
                + std::to_string(int(left));
        }
        gSignals.push_back(entry);
    }
};

class CreateDocumentTest : public AppTest {
protected:
    static void SetUpTestSuite()
    {
        // Done once for the suite, so a signal is logged once however many tests run. All three
        // signals go to the same responder, which makes their relative order visible.
        DeclareResponder<LoggingResponder>(
            0x7f0861, {kDocumentCreatedSignal, kDocSetupWillChangeSignal, kDocSetupDidChangeSignal});
    }
    void SetUp() override
    {
        AppTest::SetUp();
        // Cleared after the base set-up, so nothing sent during it can show up in a test's log.
        gSignals.clear();
    }
    void TearDown() override
    {
        // The error code is global, and the refusal tests leave it set. Clearing it keeps a
        // failure from reaching the next test.
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }
};

TEST_F(CreateDocumentTest, TakesThePageSetupMarginsColumnsAndFirstPageNumberOfTheOptions)
{
    NewDocOptionValues options;
    // Given taller than wide together with the wide orientation, so the expected 700 by 500 can
    // only come from swapping the two.
    options.pageSize = {500.0, 700.0};
    options.wideOrientation = kTrue;
    options.pagesPerSpread = 1;
    options.startPageNumber = 5;
    options.binding = 1;
    // The left value differs from the top one so that the stored 3 on the left shows which side
    // was used.
    options.bleed = {9, 3, 3, 3};
    // Four different values, so a mix-up of sides would show in the left and bottom margins read
    // below.
    options.margins = {10, 20, 30, 40};
    options.columnCount = 3;
    options.columnGutter = 6;
    std::unique_ptr<IDataBase> db = CreateDocument(options);
    ASSERT_TRUE(db);
    EXPECT_EQ(ErrorUtils::VokGetGlobalErrorCode(), kNoError);
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
    // The wide orientation turns the tall size.
    EXPECT_EQ(setup->GetPageSize(), VokPageSize(700.0, 500.0));
    EXPECT_EQ(setup->GetWideOrientation(), kTrue);
    EXPECT_EQ(setup->GetPagesPerSpread(), 1);
    EXPECT_EQ(setup->GetBinding(), 1);
    // A uniform bleed takes its top on every side.
    EXPECT_EQ(setup->GetBleed(), (VokRect{3, 3, 3, 3}));
    InterfacePtr<IMarginPrefs> margins = QueryPreferences<IMarginPrefs>(node.get());
    VokReal left = 0, bottom = 0;
    margins->GetMargins(&left, nullptr, nullptr, &bottom);
    EXPECT_DOUBLE_EQ(left, 10);
    EXPECT_DOUBLE_EQ(bottom, 40);
    InterfacePtr<IColumnPrefs> columns = QueryPreferences<IColumnPrefs>(node.get());
    EXPECT_EQ(columns->GetColumnCount(), 3);
    EXPECT_DOUBLE_EQ(columns->GetGutter(), 6);
    InterfacePtr<ISectionCollection> sections(db.get(), db->GetRootUID());
    // A new document has exactly one section, and that section carries the first page number.
    ASSERT_EQ(sections->CountSections(), 1);
    InterfacePtr<ISectionInfo> first(sections->QuerySectionAt(0));
    EXPECT_EQ(first->GetStartNumber(), 5);
    // The page set-up and margins responders ran before the responders declared after them;
    // making a document is no undo step.
    EXPECT_EQ(gSignals, std::vector<std::string>{"3595 width 700 margin 10"});
    EXPECT_FALSE(UndoHistory::CanUndo());
}

TEST_F(CreateDocumentTest, RefusesOptionsNoDocumentCanBeMadeOf)
{
    // Each function spoils one field of otherwise default options, so a refusal can be put down to
    // that field. None of them captures anything, which lets them be plain function pointers.
    const auto bad = std::vector<void (*)(NewDocOptionValues&)>{
        [](NewDocOptionValues& o) { o.pageCount = 0; },
        [](NewDocOptionValues& o) { o.pageCount = 10000; },
        [](NewDocOptionValues& o) { o.pagesPerSpread = 11; },
        [](NewDocOptionValues& o) {
            o.pageSize = {0.5, 792};
        },
        [](NewDocOptionValues& o) {
            o.pageSize = {612, 15553};
        },
        [](NewDocOptionValues& o) { o.startPageNumber = 0; },
        [](NewDocOptionValues& o) { o.columnCount = 0; },
        [](NewDocOptionValues& o) { o.margins.left = -1; },
        [](NewDocOptionValues& o) { o.intent = 3; },
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        NewDocOptionValues options;
        bad[i](options);
        // Without this, the error from the previous round would satisfy the check even if this
        // round set none.
        ErrorUtils::VokClearGlobalErrorCode();
        // The index is printed on failure, since the functions have no names to show.
        EXPECT_FALSE(CreateDocument(options)) << i;
        EXPECT_EQ(ErrorUtils::VokGetGlobalErrorCode(), kGenericFailure) << i;
    }
    // The refusals come before the created signal, so no responder ever sees a half-made document.
    EXPECT_TRUE(gSignals.empty());
}

TEST_F(CreateDocumentTest, PageSetupCommandResizesTheDocumentsPagesInOneUndoStepBetweenItsSignals)
{
    SpreadFixture doc;
    const UID spread = doc.AddSpread({{0, 0, 612, 792}});
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(doc.DataBase()));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
    // Kept for the undo check, because the preferences are read through the live interface and
    // change with the command.
    const VokPageSize before = setup->GetPageSize();
    EXPECT_EQ(ChangePageSetup(doc.DataBase(),
                  [](IDocSetupCmdData& d) {
                      d.SetPageSize({400, 600});
                  }),
        kNoError);
    EXPECT_EQ(setup->GetPageSize(), VokPageSize(400, 600));
    InterfacePtr<IGeometry> page(doc.Spread(spread)->QueryPageAt(0));
    // The page was added 612 wide. Reading its geometry shows that the command resizes existing
    // pages and not just the preference.
    EXPECT_DOUBLE_EQ(page->GetPathBoundingBox().Width(), 400);
    // The signal sent before the change comes first, the one sent after it second.
    EXPECT_EQ(gSignals, (std::vector<std::string>{"3611", "3612"}));
    // The preference and the page sizes change together, so a single undo has to cover both.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(setup->GetPageSize(), before);

    // A silenced command sends no signal; one that changes only the intent still sends both.
    gSignals.clear();
    EXPECT_EQ(ChangePageSetup(doc.DataBase(), [](IDocSetupCmdData& d) { d.SetIntent(1); }), kNoError);
    EXPECT_EQ(setup->GetIntent(), 1);
    EXPECT_EQ(gSignals, (std::vector<std::string>{"3611", "3612"}));
}

TEST_F(CreateDocumentTest, PageSetupCommandRefusesTooLargeAPageAndLessThanOnePage)
{
    SpreadFixture doc;
    doc.AddSpread({{0, 0, 612, 792}});
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(doc.DataBase()));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
    const VokPageSize before = setup->GetPageSize();
    // Less than one page is refused before anything changes: no signal, no stored value.
    EXPECT_EQ(ChangePageSetup(doc.DataBase(),
                  [](IDocSetupCmdData& d) {
                      d.SetPageCount(0);
                      // A valid change sent along with the bad page count. It must be dropped too,
                      // which the check of the intent below shows.
                      d.SetIntent(2);
                  }),
        kGenericFailure);
    EXPECT_TRUE(gSignals.empty());
    EXPECT_EQ(setup->GetIntent(), 0);
    EXPECT_EQ(setup->GetPageCount(), 1);
    // The page size command's refusal ends the change before the second signal, and the
    // whole change is rolled back.
    ErrorUtils::VokClearGlobalErrorCode();
    EXPECT_EQ(ChangePageSetup(doc.DataBase(),
                  [](IDocSetupCmdData& d) {
                      // This size passes the early check and fails only when the pages are
                      // resized, so the first signal has already gone out by then.
                      d.SetPageSize({20000, 600});
                      d.SetIntent(2);
                  }),
        0x506);
    EXPECT_EQ(gSignals, std::vector<std::string>{"3611"});
    EXPECT_EQ(setup->GetPageSize(), before);
    // The intent asked for in the same change must not remain either.
    EXPECT_EQ(setup->GetIntent(), 0);
    // A change that was rolled back leaves nothing to undo.
    EXPECT_FALSE(UndoHistory::CanUndo());
}

TEST_F(CreateDocumentTest, PageSetupCommandChangesTheBindingInOneUndoStep)
{
    SpreadFixture doc;
    doc.AddSpread({{0, 0, 612, 792}});
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(doc.DataBase()));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get());
    // Makes sure that the 1 set next is a real change and that the undo has something to go back
    // to.
    ASSERT_EQ(setup->GetBinding(), 0);
    EXPECT_EQ(ChangePageSetup(doc.DataBase(), [](IDocSetupCmdData& d) { d.SetBinding(1); }), kNoError);
    EXPECT_EQ(setup->GetBinding(), 1);
    EXPECT_EQ(gSignals, (std::vector<std::string>{"3611", "3612"}));
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(setup->GetBinding(), 0);
}

TEST_F(CreateDocumentTest, PageSetupCommandClearsIslandSpreadsBeforeRedistributingUnlessToldToKeepThem)
{
    // Both settings run on a fresh document with the same starting layout, so the flag alone
    // explains the different results.
    for (const bool keep : {true, false}) {
        NewDocOptionValues options;
        options.pageCount = 5;
        std::unique_ptr<IDataBase> db = CreateDocument(options);
        ASSERT_TRUE(db);
        InterfacePtr<ISpreadList> spreads(db.get(), db->GetRootUID());
        // Writes the spreads as page counts, with an "i" after an island spread: "1 2i 1 1" is
        // four spreads of which the second is an island. One string comparison then covers number,
        // order and flags.
        const auto layout = [&] {
            std::string out;
            for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
                const UID spread = spreads->GetSpreadUIDAt(i);
                out += (i ? " " : "") + std::to_string(InterfacePtr<ISpread>(db.get(), spread)->CountPages())
                    + (InterfacePtr<IIslandSpreadData>(db.get(), spread)->Get() ? "i" : "");
            }
            return out;
        };
        // Five pages fall into a single first page and two pairs, which gives the command pairs to
        // split.
        ASSERT_EQ(layout(), "1 2 2");
        ASSERT_EQ(RunCommand(kSetIslandSpreadCmdBoss,
                      [&](ICommand& cmd) {
                          CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
                          // Marks the second spread, one of the two pairs, as the island.
                          cmd.SetItemList(UIDList(db.get(), {spreads->GetSpreadUIDAt(1)}));
                      }),
            kNoError);

        InterfacePtr<IDocumentNode> node(QueryDocumentNode(db.get()));
        InterfacePtr<IPageSetupPrefs> p = QueryPreferences<IPageSetupPrefs>(node.get());
        ASSERT_EQ(RunCommand(kSetPageSetupPrefsCmdBoss,
                      [&](ICommand& cmd) {
                          // Set takes the whole page set-up at once, so the current values are
                          // passed back unchanged except for the pages per spread, which becomes
                          // 1.
                          CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(UIDRef(db.get(), db->GetRootUID()),
                              p->GetPageSize(), int16(p->GetPageCount()), 1, p->GetWideOrientation(),
                              p->GetBinding(), p->GetBindingOption());
                          // The flag is kept in a separate data interface on the same command.
                          CmdUtils::DataOf<IBoolData>(&cmd)->Set(keep ? kTrue : kFalse);
                      }),
            kNoError);
        // A kept island holds its two pages while the last pair is split. Otherwise the mark is
        // cleared first and that pair is split like the other. Both layouts still add up to five
        // pages.
        EXPECT_EQ(layout(), keep ? "1 2i 1 1" : "1 1 1 1 1") << keep;
    }
}

TEST_F(CreateDocumentTest, PageSetupCommandRenumbersTheFirstSection)
{
    SpreadFixture doc;
    doc.AddSpread({{0, 0, 612, 792}});
    const UID second = doc.AddSpread({{0, 0, 612, 792}});
    IDataBase* db = doc.DataBase();
    InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
    // Page numbers are counted from a section, so one is added if the document has none yet.
    if (sections->CountSections() == 0)
        sections->AddSection(kInvalidUID);
    const UID page = doc.Spread(second)->GetPageUIDAt(0);
    // The second spread's page is checked because its number is derived: starting at 1 it is 2,
    // and starting at 7 it is 7 + 1 = 8.
    EXPECT_EQ(sections->GetPageNumber(page), 2);
    EXPECT_EQ(ChangePageSetup(db, [](IDocSetupCmdData& d) { d.SetStartPageNumber(7); }), kNoError);
    EXPECT_EQ(sections->GetPageNumber(page), 8);
    // Undo must bring back the old first number, and with it the number of the later page.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(sections->GetPageNumber(page), 2);
}

TEST_F(CreateDocumentTest, TheOpenedSignalMakesTheFirstSpreadCurrentWhenNoneIs)
{
    SpreadFixture doc;
    const UID first = doc.AddSpread({{0, 0, 612, 792}});
    const UID second = doc.AddSpread({{0, 0, 612, 792}});
    IDataBase* db = doc.DataBase();
    // The IID selects which of the stored UIDs on the document root is meant, here the current
    // spread.
    InterfacePtr<IPersistUIDData> current(db, db->GetRootUID(), IID_ICURRENTSPREAD);
    InterfacePtr<ISpreadBindingLocation> location(db, second);
    // A stored -1 stands for no binding location. Checked first, so that the later comparison
    // proves that the signal filled it in.
    ASSERT_EQ(InterfacePtr<ISpreadBindingLocation>(db, first)->Get(), -1);
    SendDocumentOpenedSignal(db);
    EXPECT_EQ(current->GetUID(), first);
    // Spreads stored without a binding location get the computed one.
    EXPECT_NE(InterfacePtr<ISpreadBindingLocation>(db, first)->Get(), -1);
    EXPECT_NE(location->Get(), -1);
    // Opening is not in the undo history, and the repair leaves the document unmodified.
    EXPECT_FALSE(UndoHistory::CanUndo());
    // A user who only opens a document should not be asked to save it, so the repair must not mark
    // it as changed.
    EXPECT_FALSE(db->IsModified());

    // A current spread that still exists stays; one that has gone is replaced.
    current->SetUID(second);
    SendDocumentOpenedSignal(db);
    // The second spread is kept, so the first one is a fallback and not forced on every opening.
    EXPECT_EQ(current->GetUID(), second);
    // No object has this UID, so the stored current spread is stale and the first spread takes its
    // place.
    current->SetUID(UID{0x7fff});
    SendDocumentOpenedSignal(db);
    EXPECT_EQ(current->GetUID(), first);
}

TEST_F(CreateDocumentTest, TheOverlapObserverIsAttachedOnceToNewAndOpenedDocuments)
{
    std::unique_ptr<IDataBase> db = CreateDocument(NewDocOptionValues());
    ASSERT_TRUE(db);
    InterfacePtr<ISubject> subject(db.get(), db->GetRootUID());
    InterfacePtr<IObserver> observer(db.get(), db->GetRootUID(), IID_IOVERLAPOBSERVER);
    ASSERT_TRUE(subject && observer);
    // Creation alone attaches the observer, before any opened signal is sent.
    EXPECT_TRUE(subject->IsAttached(observer.get(), kOverlapProtocol));
    // Sent twice on a document that already has the observer. If either signal attached it again,
    // the single detach below would leave one attachment behind.
    SendDocumentOpenedSignal(db.get());
    SendDocumentOpenedSignal(db.get());
    subject->DetachObserver(observer.get(), kOverlapProtocol);
    EXPECT_FALSE(subject->IsAttached(observer.get(), kOverlapProtocol));
    // With the observer detached, the signal attaches it again. A document that was opened and not
    // created gets its observer this way.
    SendDocumentOpenedSignal(db.get());
    EXPECT_TRUE(subject->IsAttached(observer.get(), kOverlapProtocol));
    // Leaves the subject without the observer before the document is destroyed at the end of the
    // test.
    subject->DetachObserver(observer.get(), kOverlapProtocol);
}

} // namespace
