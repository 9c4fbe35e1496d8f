/*
 * Tests the behaviour of a spread as a node of the document: its child layers, the changes it
 * passes on, its visitor helper and its item context, along with the UID records on pages and the
 * document. A change made to the spread reaches its own observers and then, unless it is muted,
 * those of the document. The tests therefore put recorders on both subjects and compare what each
 * has heard. Undo is used to show that quiet changes are still recorded.
 */
#include "app/items/ItemClassIDs.h"
#include "host/db/Transaction.h"
#include "host/items/IContextValueData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemContext.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/IVisitorHelper.h"
#include "host/items/ItemIDs.h"
#include "host/om/IObjectModel.h"
#include "host/platform/Platform.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"

namespace {

// The recorders listen under this protocol, so the counts cover the changes that the tests send
// themselves.
constexpr VokIID kProtocol{0x777};
constexpr ClassID kSomeChange{0x888};

class SpreadNodeTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        fSpread = fDoc->AddSpread({{0, 0, 100, 100}});
    }
    void TearDown() override
    {
        // The slot may hold the address of a local variable. It is cleared here as well, so that a
        // test which stops early at a failed assertion does not leave a dangling pointer for the
        // next one.
        QivThreading::PublicThreadLocalStorageSet(QivThreading::PublicKey::kConvertingTarvLayers, nullptr);
        SpreadFixtureTest::TearDown();
    }
    InterfacePtr<IHierarchy> Node(UID uid) const { return InterfacePtr<IHierarchy>(fDoc->DataBase(), uid); }

    UID fSpread;
};

TEST_F(SpreadNodeTest, LayerChangesOfASpreadAreQuietOnlyWhereTheyShouldBe)
{
    InterfacePtr<IHierarchy> spread = Node(fSpread);
    const UID layer = fDoc->DataBase()->NewObject(kSpreadLayerBoss);
    {
        MessageRecorder messages;
        // Adding a layer sends no message about the spread, whereas the removal below announces
        // both the changed interface and the changed children.
        spread->AddChild(Node(layer).get());
        EXPECT_TRUE(messages.About(fSpread).empty());
    }
    {
        MessageRecorder messages;
        spread->Remove(Node(layer).get());
        EXPECT_EQ(messages.About(fSpread),
            (std::vector<M2MMessageID>{MessageOfInterface(IHierarchy::kIID), kChildrenChangedMessage}));
        // The layer itself hears first that it is about to leave its parent.
        EXPECT_EQ(messages.About(layer).front(), kRemovingFromParentMessage);
    }

    // While the host converts layers, a removal marks the spread for undo and says nothing.
    spread->AddChild(Node(layer).get());
    int converting = 1;
    // The slot takes a pointer, and the variable must stay alive until the slot is set back to
    // null.
    QivThreading::PublicThreadLocalStorageSet(QivThreading::PublicKey::kConvertingTarvLayers, &converting);
    {
        MessageRecorder messages;
        TransactionScope step("Convert", UndoMode::kRegular);
        spread->Remove(Node(layer).get());
        EXPECT_TRUE(messages.About(fSpread).empty());
    }
    QivThreading::PublicThreadLocalStorageSet(QivThreading::PublicKey::kConvertingTarvLayers, nullptr);
    // Counted after the removal, so this is also the index at which the layer must reappear on
    // undo.
    const int32 before = spread->GetChildCount();
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(spread->GetChildCount(), before + 1);
    EXPECT_EQ(spread->GetChildUID(before), layer);
}

TEST_F(SpreadNodeTest, ASpreadPassesItsChangesToTheDocumentUnlessMuted)
{
    InterfacePtr<ISubject> spread(fDoc->DataBase(), fSpread);
    InterfacePtr<ISubject> document(fDoc->DataBase(), fDoc->Document());
    RecordingObserver onSpread(spread.get(), kProtocol);
    RecordingObserver onDocument(document.get(), kProtocol);

    // A lazy notification has to be cloneable; this one carries nothing, as the test asks only
    // whether the document was given lazy data.
    struct Data final : LazyNotificationData {
        std::unique_ptr<LazyNotificationData> Clone() const override { return std::make_unique<Data>(); }
    } data;
    spread->Change(kSomeChange, kProtocol);
    spread->ModelChange(kSomeChange, kProtocol, nullptr, &data);
    ASSERT_EQ(onDocument.fHeard.size(), 2u);
    // The document's observer is told that the spread is the origin, not the document that passed
    // the change on.
    EXPECT_EQ(onDocument.fHeard[0].origin, spread.get());
    EXPECT_TRUE(onDocument.fHeard[1].lazy);
    EXPECT_EQ(onSpread.fHeard.size(), 2u);

    spread->Mute(true);
    spread->Change(kSomeChange, kProtocol);
    spread->ModelChange(kSomeChange, kProtocol, nullptr, nullptr);
    spread->Mute(false);
    // Muting stops only the passing on: the spread's own observer goes from two to four, while the
    // document's stays at two.
    EXPECT_EQ(onSpread.fHeard.size(), 4u);
    EXPECT_EQ(onDocument.fHeard.size(), 2u);
}

TEST_F(SpreadNodeTest, PageColourAndCurrentSpreadRecords)
{
    InterfacePtr<ISpread> spread = fDoc->Spread(fSpread);
    InterfacePtr<IPersistUIDData> colour(fDoc->DataBase(), spread->GetPageUIDAt(0), IID_IPAGECOLORLABEL);
    ASSERT_TRUE(colour);
    // A page that was given no colour of its own starts with the follow-master value rather than
    // kInvalidUID.
    EXPECT_EQ(colour->GetUID(), kFollowMasterColorUID);

    InterfacePtr<IPersistUIDData> current(fDoc->DataBase(), fDoc->Document(), IID_ICURRENTSPREAD);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->GetUID(), kInvalidUID);
    {
        TransactionScope step("Current", UndoMode::kRegular);
        current->SetUID(fSpread);
    }
    // The spread is added between the two steps, and the first undo below still takes back the
    // second SetUID.
    const UID second = fDoc->AddSpread({});
    {
        // The step has the same name as the one before but is not merged with it, so it takes two
        // undos to get back to the initial kInvalidUID.
        TransactionScope step("Current", UndoMode::kRegular);
        current->SetUID(second);
    }
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(current->GetUID(), fSpread);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(current->GetUID(), kInvalidUID);
}

// Names the kind of each object it is handed.
class KindRecorder final : public IBaseHandler {
public:
    int32 HandleSpread(IVisitorHelper* s) override { return Note('S', s); }
    int32 HandlePage(IVisitorHelper* p) override { return Note('P', p); }
    int32 HandleItem(IVisitorHelper* i) override { return Note('I', i); }
    std::string fKinds;

private:
    int32 Note(char kind, IVisitorHelper* helper)
    {
        fKinds += kind;
        // Gives 0 for a helper and 1 for null, so a null helper counts as a failure.
        return helper ? 0 : 1;
    }
};

TEST_F(SpreadNodeTest, VisitorHelpersNameSpreadsAndPages)
{
    InterfacePtr<IVisitorHelper> spread(fDoc->DataBase(), fSpread);
    InterfacePtr<IVisitorHelper> page(fDoc->DataBase(), fDoc->Spread(fSpread)->GetPageUIDAt(0));
    ASSERT_TRUE(spread && page);
    KindRecorder kinds;
    EXPECT_EQ(spread->AcceptVisitor(&kinds), 0);
    EXPECT_EQ(page->AcceptVisitor(&kinds), 0);
    // Without a handler the call does nothing and still returns 0, which is why the recorded kinds
    // stay at "SP".
    EXPECT_EQ(spread->AcceptVisitor(nullptr), 0);
    EXPECT_EQ(kinds.fKinds, "SP");
    UIDList children(fDoc->DataBase());
    spread->CollectChildren(children);
    EXPECT_EQ(children.Length(), Node(fSpread)->GetChildCount());
    // Valid child indexes end at the count minus one, so asking for the count itself gives null.
    EXPECT_FALSE(InterfacePtr<IVisitorHelper>(spread->QueryChild(children.Length())));
}

} // namespace

namespace {

// Unnamed namespaces in one translation unit are the same namespace, so the fixture declared above
// can be used here.
TEST_F(SpreadNodeTest, TheItemContextReadsTheValueOfWhatItIsGiven)
{
    constexpr ClassID kValueHolder{0x7f001};
    const BossEntry entries[] = {{IContextValueData::kIID, kContextValueDataImpl}};
    // Registers a class whose only interface is the value holder, which lets the test create an
    // object with a known value.
    TheObjectModel().AddClass(kValueHolder, kInvalidClass, entries);
    InterfacePtr<IContextValueData> holder(
        static_cast<IContextValueData*>(CreateObject(kValueHolder, IContextValueData::kIID)));
    ASSERT_TRUE(holder);
    holder->SetValue(42);

    InterfacePtr<IItemContext> context(fDoc->DataBase(), fSpread);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->GetContextValue(holder.get()), 42);
    EXPECT_EQ(context->GetContextValue(nullptr), 0);
    // The context is a valid object but carries no value interface, so it reads as 0, just as null
    // does.
    EXPECT_EQ(context->GetContextValue(context.get()), 0);
    // The spread carries no interface of that ID in this host.
    EXPECT_FALSE(InterfacePtr<IVokUnknown>(context->QueryContextInterface()));
}

TEST_F(SpreadNodeTest, ModelChangesAreAnnouncedOnTheSubjectOrTheDocument)
{
    InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
    ASSERT_TRUE(utils);
    InterfacePtr<ISubject> spread(fDoc->DataBase(), fSpread);
    InterfacePtr<ISubject> document(fDoc->DataBase(), fDoc->Document());
    RecordingObserver onSpread(spread.get(), kProtocol);
    RecordingObserver onDocument(document.get(), kProtocol);

    utils->AnnounceModelChange(spread.get(), fDoc->DataBase(), kSomeChange, kProtocol, nullptr, nullptr);
    // Without a subject the change is announced on the document of the given database.
    utils->AnnounceModelChange(nullptr, fDoc->DataBase(), kSomeChange, kProtocol, nullptr, nullptr);
    utils->AnnounceDatabaseChange(fDoc->DataBase(), kSomeChange, kProtocol, nullptr, nullptr);
    // With no database there is nobody to tell, and the call is ignored. The document's three
    // therefore come from the calls before it: one passed on by the spread and two announced on it
    // directly.
    utils->AnnounceDatabaseChange(nullptr, kSomeChange, kProtocol, nullptr, nullptr);
    EXPECT_EQ(onSpread.fHeard.size(), 1u);
    // The spread's change reaches the document too.
    EXPECT_EQ(onDocument.fHeard.size(), 3u);
}

} // namespace
