/*
 * Tests the ordered list of spread UIDs kept on a document, and the iterator that walks the pages
 * of the listed spreads. The list tests work on a bare document object with plain numbers as UIDs,
 * written as letters so that an order reads as a string. They cover position rules, the stored
 * bytes, undo and rollback, index lookups after edits, and streams that fail. The iterator test
 * needs spreads with actual pages, so it builds its own document and removes pages while the
 * iterator stands on them.
 */
#include "app/resources/AppClassIDs.h"
#include "host/base/IIterator.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class SpreadListTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fDataBase = CreateDataBase("spreads");
        fDocument = fDataBase->NewObject(kDocBoss);
        fDataBase->SetRootUID(fDocument);
        fList = InterfacePtr<ISpreadList>(fDataBase.get(), fDocument);
        ASSERT_TRUE(fList);
    }
    void TearDown() override
    {
        // The undo history forgets the database first and the list pointer is dropped next, so
        // neither refers to the database once it is destroyed.
        UndoHistory::ForgetDataBase(fDataBase.get());
        fList = {};
        fDataBase.reset();
        AppTest::TearDown();
    }

    // Spreads are named by letters: UID 100 is A, 101 is B, ...
    void Fill(const std::string& names)
    {
        // Position -1 appends, so the letters end up in the order given. No objects with these
        // UIDs are created; the list holds just the numbers.
        for (char c : names)
            fList->InsertSpreadUID(UID{uint32(100 + (c - 'A'))}, -1);
    }
    std::string Names() const
    {
        std::string out;
        for (int32 i = 0; i < fList->CountSpreads(); ++i)
            out += char('A' + (fList->GetSpreadUIDAt(i).Get() - 100));
        return out;
    }
    // Runs the list's own slot through a writing stream, so the test sees exactly the bytes that
    // the list stores.
    IVokStream::Bytes Stored() const
    {
        Boss* boss = fDataBase->FindBoss(fDocument);
        IVokStream out = IVokStream::ForWriting();
        boss->ReadWriteSlot(boss->FindSlot(fList.get()), out);
        return out.TakeBytes();
    }

    std::unique_ptr<IDataBase> fDataBase;
    UID fDocument;
    InterfacePtr<ISpreadList> fList;
};

TEST_F(SpreadListTest, EditsFollowTheirPositionRules)
{
    struct Case {
        const char* before;
        // A lambda without captures converts to a plain function pointer, which lets the edits
        // stand in a table.
        void (*edit)(ISpreadList&);
        const char* after;
    };
    // An insert position may be -1 or the count to append, while one past the count is ignored. A
    // move to -1 goes to the end. Removal starting inside the list stops at its end, and a bad
    // start index changes nothing.
    const Case cases[] = {
        {"AB", [](ISpreadList& l) { l.InsertSpreadUID(UID{102}, -1); }, "ABC"},
        {"AB", [](ISpreadList& l) { l.InsertSpreadUID(UID{102}, 2); }, "ABC"},
        {"AB", [](ISpreadList& l) { l.InsertSpreadUID(UID{102}, 0); }, "CAB"},
        {"AB", [](ISpreadList& l) { l.InsertSpreadUID(UID{102}, 7); }, "AB"},
        {"ABC", [](ISpreadList& l) { l.MoveSpreadTo(0, -1); }, "BCA"},
        {"ABC", [](ISpreadList& l) { l.MoveSpreadTo(2, 0); }, "CAB"},
        {"ABC", [](ISpreadList& l) { l.MoveSpreadTo(5, 0); }, "ABC"},
        {"ABCD", [](ISpreadList& l) { l.RemoveSpreadRange(1, 2); }, "AD"},
        {"ABCD", [](ISpreadList& l) { l.RemoveSpreadRange(3, 9); }, "ABC"},
        {"ABCD", [](ISpreadList& l) { l.RemoveSpreadAt(-1); }, "ABCD"},
    };
    for (const Case& c : cases) {
        // The cases share one list, so it is emptied before each is filled in.
        fList->RemoveSpreadRange(0, fList->CountSpreads());
        Fill(c.before);
        c.edit(*fList);
        EXPECT_EQ(Names(), c.after) << c.before;
    }
    // An index equal to the count is already outside the list and gives kInvalidUID rather than an
    // error.
    EXPECT_EQ(fList->GetSpreadUIDAt(fList->CountSpreads()), kInvalidUID);
    EXPECT_EQ(fList->FindSpreadIndex(UID{999}), -1);
}

TEST_F(SpreadListTest, StoresACountAndTheUIDs)
{
    Fill("AC");
    // A count of 2 and then the UIDs 100 and 102, each in four bytes with the lowest byte first.
    const IVokStream::Bytes expected{2, 0, 0, 0, 100, 0, 0, 0, 102, 0, 0, 0};
    EXPECT_EQ(Stored(), expected);
}

TEST_F(SpreadListTest, UndoRedoAndRollbackRestoreTheList)
{
    Fill("AB");
    {
        TransactionScope step("Move", UndoMode::kRegular);
        // The move turns AB into BA and the insert makes it CBA. Both belong to one step, so a
        // single undo goes back to AB.
        fList->MoveSpreadTo(0, -1);
        fList->InsertSpreadUID(UID{102}, 0);
    }
    EXPECT_EQ(Names(), "CBA");
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Names(), "AB");
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Names(), "CBA");

    try {
        // The exception leaves the scope before it ends normally, so the removal is rolled back.
        // No step is recorded either: the name on offer for undo is still that of the earlier one.
        TransactionScope failing("Fail", UndoMode::kRegular);
        fList->RemoveSpreadAt(0);
        throw std::runtime_error("out of memory");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Names(), "CBA");
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Move"));
}

// Past a few searches the list answers from a table of positions; every edit, an undo and a
// redo must leave it answering what a walk of the list finds.
TEST_F(SpreadListTest, IndexesFollowEveryEditOnceTheListIsSearchedOften)
{
    const auto expectIndexes = [&](const char* after) {
        // Twice over, so that the second pass reads the table the first one made.
        for (int pass = 0; pass < 2; ++pass) {
            // The letters run past those listed, up to L, so UIDs that are missing and must give
            // -1 are searched as well.
            for (char c = 'A'; c <= 'L'; ++c) {
                const UID uid{uint32(100 + (c - 'A'))};
                // The expected index comes from reading the list position by position,
                // independently of the search under test. It stops at the first match, which
                // settles the answer for a UID listed twice.
                int32 first = -1;
                for (int32 i = 0; i < fList->CountSpreads() && first < 0; ++i)
                    if (fList->GetSpreadUIDAt(i) == uid)
                        first = i;
                EXPECT_EQ(fList->FindSpreadIndex(uid), first) << after << " " << c;
            }
        }
    };
    Fill("ABCDEFGH");
    expectIndexes("filled");
    const struct {
        const char* name;
        void (*edit)(ISpreadList&);
    } edits[] = {
        {"append", [](ISpreadList& l) { l.InsertSpreadUID(UID{108}, -1); }},
        {"append at the count", [](ISpreadList& l) { l.InsertSpreadUID(UID{109}, l.CountSpreads()); }},
        {"append one listed already", [](ISpreadList& l) { l.InsertSpreadUID(UID{101}, -1); }},
        {"insert at the front", [](ISpreadList& l) { l.InsertSpreadUID(UID{110}, 0); }},
        {"move", [](ISpreadList& l) { l.MoveSpreadTo(0, 5); }},
        {"remove", [](ISpreadList& l) { l.RemoveSpreadRange(1, 3); }},
    };
    for (const auto& e : edits) {
        e.edit(*fList);
        expectIndexes(e.name);
    }
    {
        TransactionScope step("Edit", UndoMode::kRegular);
        // The step mixes a move to the front, which shifts the other positions, with an append of
        // L. After undo L must be unknown again, and after redo it must be found.
        fList->MoveSpreadTo(fList->CountSpreads() - 1, 0);
        fList->InsertSpreadUID(UID{111}, -1);
    }
    expectIndexes("step");
    ASSERT_TRUE(UndoHistory::Undo());
    expectIndexes("undo");
    ASSERT_TRUE(UndoHistory::Redo());
    expectIndexes("redo");
}

TEST_F(SpreadListTest, AFailedStreamLeavesAnEmptyList)
{
    Fill("AB");
    Boss* boss = fDataBase->FindBoss(fDocument);
    for (IVokStream::Bytes bytes :
        {IVokStream::Bytes{3, 0, 0, 0, 1, 0}, IVokStream::Bytes{0xff, 0xff, 0xff, 0xff}}) {
        IVokStream in = IVokStream::ForReading(bytes);
        boss->ReadWriteSlot(boss->FindSlot(fList.get()), in);
        EXPECT_TRUE(in.Failed());
        EXPECT_EQ(fList->CountSpreads(), 0);
    }
}

class PageIteratorTest : public AppTest { };

TEST_F(PageIteratorTest, WalksThePagesInSpreadOrderAndFollowsTheDocument)
{
    SpreadFixture doc;
    const VokRect page{0, 0, 612, 792};
    const VokRect beside{612, 0, 1224, 792};
    InterfacePtr<ISpread> first = doc.Spread(doc.AddSpread({page, beside}));
    InterfacePtr<ISpread> second = doc.Spread(doc.AddSpread({page}));
    const UID p1 = first->GetPageUIDAt(0);
    const UID p2 = first->GetPageUIDAt(1);
    const UID p3 = second->GetPageUIDAt(0);
    InterfacePtr<ISpreadList> spreads(doc.DataBase(), doc.Document());
    const std::unique_ptr<IIterator> pages(spreads->CreatePageIterator());

    // Until it is started, and after it walks off either end, it stands nowhere.
    EXPECT_EQ(pages->NextItem(), UIDRef(doc.DataBase(), kInvalidUID));
    EXPECT_EQ(pages->PreviousItem().GetUID(), kInvalidUID);
    auto walk = [&](UIDRef (IIterator::*start)(), UIDRef (IIterator::*step)()) {
        std::vector<UID> seen;
        // The limit of eight keeps an iterator that fails to stop from looping forever. The
        // dereference binds tighter than the member pointer operator, so the call is made on the
        // iterator and not on the unique_ptr.
        for (UIDRef r = (*pages.*start)(); r.GetUID() != kInvalidUID && seen.size() < 8; r = (*pages.*step)())
            seen.push_back(r.GetUID());
        return seen;
    };
    EXPECT_EQ(walk(&IIterator::FirstItem, &IIterator::NextItem), (std::vector<UID>{p1, p2, p3}));
    EXPECT_EQ(pages->NextItem().GetUID(), kInvalidUID);
    EXPECT_EQ(walk(&IIterator::LastItem, &IIterator::PreviousItem), (std::vector<UID>{p3, p2, p1}));
    EXPECT_EQ(pages->NextItem().GetUID(), kInvalidUID);

    // Everything is looked up again on each step. A page that has left its spread stands
    // before the spread's first page; a spread without pages ends the walk.
    auto takeOut = [&](ISpread& spread, UID gone) {
        InterfacePtr<IHierarchy> container(spread.QueryPageContainer());
        container->Remove(InterfacePtr<IHierarchy>(doc.DataBase(), gone).get());
    };
    pages->FirstItem();
    ASSERT_EQ(pages->NextItem().GetUID(), p2);
    takeOut(*first, p2);
    // The iterator stood on p2, which is gone, so it counts as standing before p1 and the next
    // step returns p1 a second time.
    EXPECT_EQ(pages->NextItem().GetUID(), p1);
    ASSERT_EQ(pages->LastItem().GetUID(), p3);
    takeOut(*second, p3);
    // With p3 gone, stepping back leaves the second spread and reaches the last page of the first,
    // which is now p1.
    EXPECT_EQ(pages->PreviousItem().GetUID(), p1);
    pages->FirstItem();
    EXPECT_EQ(pages->NextItem().GetUID(), kInvalidUID);
    EXPECT_EQ(pages->NextItem().GetUID(), kInvalidUID);
    // The last spread has no pages, so starting from the end finds nothing, although p1 is still
    // in the first spread.
    EXPECT_EQ(pages->LastItem(), UIDRef(doc.DataBase(), kInvalidUID));
}

} // namespace
