// Deleting either end of a master item link leaves no link naming the deleted object, in the
// document and in its file, and an undo brings the link back whole.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/db/Transaction.h"
#include "host/masters/IMasterItemLink.h"
#include "host/masters/IMasterItemOverrides.h"
#include "host/masters/IMasterOverrideUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpreadFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A master with a frame, a page showing it, and a frame on the page overriding the master's;
/// a first spread stays, since a document keeps one.
struct LinkedDoc {
    // The order follows the dependencies: the master and its frame come first, then the page that
    // shows the master, then the page's own frame. Only when all three objects exist can the link
    // name them.
    LinkedDoc()
    {
        const UID layer = fixture.DocumentLayers()[0];
        fixture.AddSpread({{0, 0, 300, 400}});
        master = fixture.AddMasterSpread({{0, 0, 300, 400}});
        masterItem = fixture.AddFrame(fixture.SpreadLayer(master, layer, false), {10, 10, 60, 60});
        spread = fixture.AddSpread({{0, 0, 300, 400}});
        page = fixture.Spread(spread)->GetPageUIDAt(0);
        InterfacePtr<IPageMasterInfo>(db(), page)->SetMasterSpreadUID(master);
        item = fixture.AddFrame(fixture.SpreadLayer(spread, layer, false), {10, 10, 60, 60});
        // The link has two ends: the page item names the master item, and the master item lists
        // the page item together with its page. The tests compare these two records.
        QueryUtils<IMasterOverrideUtils>()->LinkOverride({db(), masterItem}, {db(), item}, {db(), page});
    }
    IDataBase* db() const { return fixture.DataBase(); }

    SpreadFixture fixture;
    UID master, masterItem, spread, page, item;
};

bool Alive(IDataBase* db, UID uid)
{
    // A UID whose object has been deleted has no class.
    return db->GetClass(uid) != kInvalidClass;
}

/// Every link among items names live objects, and both its ends agree: an item overriding a
/// master item is listed by it, and each override a master item lists names it back.
std::vector<std::string> LinkFaults(IDataBase* db, const std::vector<UID>& items)
{
    // Faults are gathered as text, so a failed comparison prints each broken link and an empty
    // list means that all is consistent.
    std::vector<std::string> faults;
    for (UID uid : items) {
        // Deleted items are skipped, so a caller can pass both ends without knowing which one is
        // left.
        if (!Alive(db, uid))
            continue;
        const std::string name = "item " + std::to_string(uid.Get());
        // An invalid master UID means that the item overrides nothing, which is a valid state.
        if (InterfacePtr<IMasterItemLink> link(db, uid); link && link->GetMasterItemUID() != kInvalidUID) {
            const UID master = link->GetMasterItemUID();
            InterfacePtr<IMasterItemOverrides> overrides(db, master);
            bool listed = false;
            // If the master item no longer supplies the list, the loop does not run and the link
            // is reported as unlisted. A link to a dead object is therefore caught here.
            for (int32 i = 0; overrides && i < overrides->CountOverrides(); ++i) {
                UID listedItem = kInvalidUID;
                UID page = kInvalidUID;
                overrides->GetOverride(listedItem, i, page);
                listed = listed || listedItem == uid;
            }
            if (!listed)
                faults.push_back(name + " overrides a master item that does not list it");
        }
        InterfacePtr<IMasterItemOverrides> overrides(db, uid);
        for (int32 i = 0; overrides && i < overrides->CountOverrides(); ++i) {
            UID listedItem = kInvalidUID;
            UID page = kInvalidUID;
            overrides->GetOverride(listedItem, i, page);
            InterfacePtr<IMasterItemLink> back(db, listedItem);
            // An entry is wrong in three cases: the listed item has no link, its link names
            // another master item, or the page it was made on is gone.
            if (!back || back->GetMasterItemUID() != uid || !Alive(db, page))
                faults.push_back(name + " lists an override that is gone or not its own");
        }
    }
    return faults;
}

class MasterLinkDeletionTest : public AppTest {
protected:
    ScratchFolder fFolder{"quire-links"};
};

TEST_F(MasterLinkDeletionTest, DeletingEitherEndUnlinksTheOtherAndTheFileKeepsNoDeadLink)
{
    struct Case {
        const char* what;
        ClassID command;
        // A pointer to member lets the table name the object to delete before any document exists;
        // each pass applies it to its own document.
        UID LinkedDoc::*deleted;
    };
    const Case cases[] = {
        {"the master item", kDeleteItemsCmdBoss, &LinkedDoc::masterItem},
        {"the override", kDeleteItemsCmdBoss, &LinkedDoc::item},
        {"the override's spread", kDeleteSpreadCmdBoss, &LinkedDoc::spread},
        {"the master spread", kDeleteMasterSpreadCmdBoss, &LinkedDoc::master},
    };
    const std::unique_ptr<IDocumentFiles> files = CreateSQLiteDocumentFiles();
    const std::unique_ptr<IFileDrawing> drawing = MakeCairoFileDrawing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkedDoc doc;
        IDataBase* db = doc.db();
        // Noted before the deletion, as the same UIDs are looked up afterwards in the document and
        // in the reopened file.
        const std::vector<UID> items{doc.masterItem, doc.item};
        ASSERT_EQ(
            RunCommand(c.command, [&](ICommand& cmd) { cmd.SetItemList(UIDList(db, {doc.*c.deleted})); }),
            kNoError);
        EXPECT_EQ(LinkFaults(db, items), std::vector<std::string>{});
        // Which end survives depends on the case. Deleting the override's spread takes the
        // override with it, while deleting the master spread takes the master item.
        if (Alive(db, doc.item)) {
            EXPECT_EQ(InterfacePtr<IMasterItemLink>(db, doc.item)->GetMasterItemUID(), kInvalidUID);
        }
        if (Alive(db, doc.masterItem)) {
            EXPECT_EQ(InterfacePtr<IMasterItemOverrides>(db, doc.masterItem)->CountOverrides(), 0);
        }

        // One undo has to restore both ends, so the unlinking must belong to the same step as the
        // deletion.
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(InterfacePtr<IMasterItemLink>(db, doc.item)->GetMasterItemUID(), doc.masterItem);
        EXPECT_EQ(InterfacePtr<IMasterItemOverrides>(db, doc.masterItem)->CountOverrides(), 1);
        // The deletion is put back so that the file is saved without the deleted object.
        ASSERT_TRUE(UndoHistory::Redo());

        // The cases share one path, so from the second case on the save goes over an existing
        // file.
        const fs::path file = fFolder / "links.quire";
        ASSERT_TRUE(files->Save(*db, file));
        DocumentFileResult opened;
        const std::unique_ptr<IDataBase> back = files->Open(file, opened);
        ASSERT_TRUE(back) << opened.error;
        // UIDs are kept in the file, so the list made from the first document can be used on the
        // reopened one.
        EXPECT_EQ(LinkFaults(back.get(), items), std::vector<std::string>{});
        for (UID spread : {doc.spread, doc.master}) {
            // Only a spread that is still there can be drawn; drawing it follows the links from
            // the file once more.
            if (Alive(back.get(), spread)) {
                EXPECT_EQ(drawing->DrawSpread({back.get(), spread}, fFolder / "spread.png", {}), "");
            }
        }
        // The history is shared by the passes, so it is emptied while this pass's document still
        // exists. The next pass then undoes its own deletion.
        UndoHistory::Clear();
    }
}

} // namespace
