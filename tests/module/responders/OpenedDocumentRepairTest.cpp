// An opened document's repair: its binding locations are computed only when its first spread
// has none, and a document without spreads gets neither a current spread nor a repair.

#include "app/document/CreateDocument.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

// Only the first spread's location decides. The second spread never had one set and must still
// read -1 after the signal, which shows that no spread is worked on. Both 0 and 1 are tried
// because 0 is a stored location like any other and must not pass for a missing one.
TEST_F(AppTest, AStoredBindingLocationOnTheFirstSpreadLeavesEverySpreadAlone)
{
    for (int32 stored : {0, 1}) {
        SCOPED_TRACE(stored);
        SpreadFixture doc;
        const UID first = doc.AddSpread({{-612, 0, 0, 792}, {0, 0, 612, 792}});
        const UID second = doc.AddSpread({{0, 0, 612, 792}});
        IDataBase* db = doc.DataBase();
        {
            // The sequence closes with this block, so both writes are finished before the opened
            // signal is sent.
            CmdUtils::AutoUndoSequencePtr building(db);
            InterfacePtr<ISpreadBindingLocation>(db, first)->Set(stored);
            InterfacePtr<IPersistUIDData>(db, doc.Document(), IID_ICURRENTSPREAD)->SetUID(first);
        }
        SendDocumentOpenedSignal(db);
        EXPECT_EQ(InterfacePtr<ISpreadBindingLocation>(db, first)->Get(), stored);
        EXPECT_EQ(InterfacePtr<ISpreadBindingLocation>(db, second)->Get(), -1);
    }
}

TEST_F(AppTest, AnOpenedDocumentWithoutSpreadsStaysAsItWas)
{
    SpreadFixture doc;
    // Comparing all stored bytes catches a write anywhere in the document, while the check of the
    // current spread below covers only that one field.
    const DocumentBytes before = StoredBytes(*doc.DataBase());
    SendDocumentOpenedSignal(doc.DataBase());
    EXPECT_EQ(StoredBytes(*doc.DataBase()), before);
    EXPECT_EQ(InterfacePtr<IPersistUIDData>(doc.DataBase(), doc.Document(), IID_ICURRENTSPREAD)->GetUID(),
        kInvalidUID);
}

} // namespace
