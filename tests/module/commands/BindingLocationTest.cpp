/*
 * Runs the binding location command on small documents written as text, in which "[a|b]" is a
 * spread of pages a and b with the spine between them. The text form lets a test state the spreads
 * before and after the command. Build comes first in a test because the helpers read the document
 * it makes. The outcome is then checked as text, as page positions, as stored bytes or as the
 * notifications that were heard.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/Transaction.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BindingLocationTest : public SpreadFixtureTest {
protected:
    // Replaces the document and its page names together, so a loop can call it once per case.
    // Settings made on the earlier document are gone afterwards and have to be made again.
    void Build(const std::string& spreads)
    {
        fDoc = std::make_unique<SpreadFixture>();
        fNames = BuildSpreads(*fDoc, spreads);
        InterfacePtr<ISectionCollection>(fDoc->DataBase(), fDoc->Document())->AddSection(kInvalidUID);
    }
    UID SpreadAt(int32 index) const
    {
        return InterfacePtr<ISpreadList>(DB(), fDoc->Document())->GetSpreadUIDAt(index);
    }
    // Reads the raw number, which the text form cannot tell apart when it is negative and counts
    // as no location.
    int32 Stored(int32 spread) const
    {
        return InterfacePtr<ISpreadBindingLocation>(DB(), SpreadAt(spread))->Get();
    }
    // Turns spread indices into UIDs in the order given and sends them all in one command, so a
    // single location is applied to several spreads.
    ErrorCode SetLocation(const std::vector<int32>& spreads, int32 location)
    {
        UIDList list(DB());
        for (int32 s : spreads)
            list.Append(SpreadAt(s));
        return RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(location);
            cmd.SetItemList(list);
        });
    }
    // Writes the flag straight into the document's data, without a command. It belongs to the
    // document, so call it after Build.
    void SetRecentre(bool16 recentre)
    {
        InterfacePtr<IBoolData>(DB(), fDoc->Document(), kRecentreSpreadsDataIID)->Set(recentre);
    }
    /// Where each page's left edge lies in its spread, spread by spread.
    std::string Places() const
    {
        std::string out;
        InterfacePtr<ISpreadList> list(DB(), fDoc->Document());
        for (int32 s = 0; s < list->CountSpreads(); ++s) {
            InterfacePtr<ISpread> spread(DB(), list->GetSpreadUIDAt(s));
            out += s ? " [" : "[";
            for (int32 p = 0; p < spread->CountPages(); ++p) {
                // The bounds are taken in spread coordinates, so the result changes when pages
                // move relative to the spread's origin.
                const VokRect r
                    = QueryUtils<IItemBoundsUtils>()->GetItemBounds(UIDRef(DB(), spread->GetPageUIDAt(p)),
                        Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
                // Rounding to whole points keeps floating-point noise out of the compared text.
                out += (p ? " " : "") + std::to_string(std::lround(r.left));
            }
            out += "]";
        }
        return out;
    }

    PageNames fNames;
};

TEST_F(BindingLocationTest, TheLocationIsClampedToThePagesOrComputedFromThem)
{
    struct Case {
        const char* before;
        int32 location;
        const char* after;
    };
    // One location goes to two spreads of different length, and each clamps it to its own page
    // count: 5 becomes 2 in "[ab|]" and 3 in "[cde|]".
    const Case cases[] = {
        {"[a|b] [c|de]", kBindingLocationAtEnd, "[ab|] [cde|]"},
        {"[a|b] [c|de]", 5, "[ab|] [cde|]"},
        {"[ab|] [cde]", 0, "[|ab] [|cde]"},
        {"[ab] [cde]", kComputedBindingLocation, "[a|b] [c|de]"},
    };
    for (const Case& c : cases) {
        Build(c.before);
        SetRecentre(kFalse);
        ASSERT_EQ(SetLocation({0, 1}, c.location), kNoError);
        EXPECT_EQ(DescribeSpreads(DB(), fNames), c.after) << c.before << " " << c.location;
    }
    // Any other negative value is stored as it is, and counts as none.
    Build("[a|b]");
    ASSERT_EQ(SetLocation({0}, -3), kNoError);
    // The value is neither clamped to 0 nor replaced by a computed location.
    EXPECT_EQ(Stored(0), -3);
}

TEST_F(BindingLocationTest, SpreadsAreMovedToPutTheirSpineAtTheOriginOnlyWhenTheDocumentAsks)
{
    Build("[a|b] [c|d]");
    SetRecentre(kFalse);
    ASSERT_EQ(SetLocation({0}, 0), kNoError);
    // The spine is now before page a, yet with the flag off a stays at -600 and b at 0.
    EXPECT_EQ(Places(), "[-600 0] [-600 0]");

    Build("[a|b] [c|d]");
    // SetRecentre is not called for this second document, so what follows relies on the flag being
    // on in a new one.
    const DocumentBytes before = StoredBytes(*DB());
    ASSERT_EQ(SetLocation({0}, 0), kNoError);
    EXPECT_EQ(DescribeSpreads(DB(), fNames), "[|ab] [c|d]");
    // Pages are 600 wide. With the spine before a, its left edge goes from -600 to 0 and b's from
    // 0 to 600; the second spread was not in the list and stays.
    EXPECT_EQ(Places(), "[0 600] [-600 0]");
    const DocumentBytes after = StoredBytes(*DB());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*DB()), after);
}

TEST_F(BindingLocationTest, ASpreadThatKeepsItsValueIsStillNamedOnItselfAndOnTheDocument)
{
    Build("[a|b] [cd|]");
    SetRecentre(kFalse);
    InterfacePtr<ISubject> document(DB(), fDoc->Document());
    RecordingObserver listHeard(document.get(), ISpreadList::kIID);
    InterfacePtr<ISubject> first(DB(), SpreadAt(0));
    RecordingObserver firstHeard(first.get(), ISpreadBindingLocation::kIID);
    // Location 1 is what the first spread already has, while the second goes from 2 to 1.
    ASSERT_EQ(SetLocation({0, 1}, 1), kNoError);
    EXPECT_EQ(DescribeSpreads(DB(), fNames), "[a|b] [c|d]");
    ASSERT_EQ(firstHeard.fHeard.size(), 1u);
    EXPECT_EQ(firstHeard.fHeard[0].change, kSetBindingLocationCmdBoss);
    ASSERT_EQ(listHeard.fHeard.size(), 1u);
    EXPECT_EQ(listHeard.fHeard[0].change, kSetBindingLocationCmdBoss);
    // One notification on the document covers both spreads, in the order of the item list,
    // including the one whose value did not change.
    EXPECT_EQ(listHeard.fHeard[0].changed, (std::vector<UID>{SpreadAt(0), SpreadAt(1)}));
}

} // namespace
