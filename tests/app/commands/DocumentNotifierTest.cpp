/*
 * Checks two ends of change notification. The notifier tests run four calls inside an open
 * transaction while a recorder collects what is sent, then compare the log with the messages
 * expected. The observer test attaches a counting observer to the document's subject and sends
 * changes with it disabled and enabled, so the count shows which ones were delivered.
 */
#include "app/items/ItemClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/m2m/M2M.h"
#include "host/subject/CObserver.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"

#include <vector>

namespace {

class DocumentItemNotifierTest : public AppTest { };
class CObserverTest : public AppTest { };

TEST_F(DocumentItemNotifierTest, SendsTheIDAsAMessageAboutTheObject)
{
    SpreadFixture doc;
    const UID spread = doc.AddSpread({{0, 0, 100, 100}});
    const UID frame = doc.AddFrame(doc.SpreadLayer(spread, doc.DocumentLayers()[0], false), {0, 0, 5, 5});
    InterfacePtr<IDocumentItemNotifier> notifier(doc.DataBase(), doc.Document());
    ASSERT_TRUE(notifier);

    std::vector<MessageRecorder::Sent> sent;
    {
        CmdUtils::AutoUndoSequencePtr transaction(doc.DataBase());
        // What the listeners do about these at the end of the transaction is not the notifier's.
        MessageRecorder recorder;
        InterfacePtr<IGeometry> geometry(doc.DataBase(), frame);
        notifier->NoteObject(geometry.get(), M2MMessageID{0x57c});
        notifier->NoteResized(UIDRef(doc.DataBase(), spread));
        // No object has UID 9999 and the next call passes null. Both calls must send nothing, so
        // four calls leave two messages.
        notifier->NoteItem(UIDRef(doc.DataBase(), UID{9999}), M2MMessageID{0x57c});
        notifier->NoteObject(nullptr, M2MMessageID{0x57c});
        // Copied out because the recorder ends with this block, before the comparison.
        sent = recorder.fSent;
    }
    const std::vector<MessageRecorder::Sent> expected{{{doc.DataBase(), frame}, M2MMessageID{0x57c}},
        {{doc.DataBase(), spread}, MessageOfInterface(IGeometry::kIID)}};
    EXPECT_EQ(sent, expected);
}

class CountingObserver final : public CObserver {
public:
    explicit CountingObserver(Boss* boss)
        : CObserver(boss, VokIID{0x7f0810})
    {
    }
    // Counts calls whatever the change, so one count covers both ways of sending.
    void Update(ClassID, ISubject*, VokIID, void*) override { ++heard; }
    int heard = 0;
};

// The observer is carried by no boss here: the subject only calls it.
TEST_F(CObserverTest, ADisabledObserverStaysAttachedAndHearsNothing)
{
    SpreadFixture doc;
    InterfacePtr<ISubject> subject(doc.DataBase(), doc.Document());
    CountingObserver observer(nullptr);
    EXPECT_EQ(observer.GetAttachIID(), VokIID{0x7f0810});
    // The protocol here differs from the observer's own attach IID, and later calls must repeat it
    // to match.
    subject->AttachObserver(&observer, VokIID{0x7f0811});
    observer.SetEnabled(kFalse);
    subject->Change(ClassID{1}, VokIID{0x7f0811});
    subject->ModelChange(ClassID{1}, VokIID{0x7f0811}, nullptr, nullptr);
    EXPECT_EQ(observer.heard, 0);
    EXPECT_TRUE(subject->IsAttached(&observer, VokIID{0x7f0811}));
    observer.SetEnabled(kTrue);
    subject->Change(ClassID{1}, VokIID{0x7f0811});
    EXPECT_EQ(observer.heard, 1);
    // The observer is a local, so it is detached before it goes out of scope.
    subject->DetachObserver(&observer, VokIID{0x7f0811});
}

} // namespace
