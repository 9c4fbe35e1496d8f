// The stored layouts of the preference families, byte for byte, and the preset variants'
// colour stored as a plain number.

#include "host/om/IObjectModel.h"
#include "host/swatches/ISwatchList.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

using namespace PrefsTesting;

namespace {

// Compares the bytes each preference implementation writes with sequences built by hand, and feeds
// such sequences back to see what a read changes. StreamOf and ReadInto address one
// implementation's slot on its object, so a test sees that family's fields alone. The order and
// width of the fields are the stored format: a change to either makes existing data unreadable,
// even if all getters still agree.
TEST_F(AppTest, EachFamilyStoresItsFieldsInItsOrder)
{
    TestDocument doc;
    InterfacePtr<ISwatchList> swatches(doc.Workspace());
    auto swatch = [&](int32 i) { return swatches->GetSwatchRefAt(i).GetUID(); };
    struct Case {
        const char* family;
        InterfacePtr<IVokUnknown> prefs;
        IVokStream::Bytes bytes;
    };
    // The values are a new document's defaults. Margins and columns store an index next to the
    // colour's UID, while the pasteboard stores four UIDs and no index. Widths count too: a flag
    // written as an int32 would fail although its value is the same.
    const Case cases[] = {
        {"margins", doc.Prefs<IVokUnknown>(IMarginPrefs::kIID),
            Bytes().Rect({36, 36, 36, 36}).Int32(5).Uid(swatch(5)).Bool(kTrue)},
        {"columns", doc.Prefs<IVokUnknown>(IColumnPrefs::kIID),
            Bytes().Int32(1).Real(12).Bool(kFalse).Int32(14).Uid(swatch(14)).Bool(kTrue)},
        {"page setup", doc.Prefs<IVokUnknown>(IPageSetupPrefs::kIID),
            Bytes()
                .Real(612)
                .Real(792)
                .Real(1)
                .Real(1)
                .Real(1)
                .Real(1)
                .Bool(kFalse)
                .Int32(1)
                .Int32(2)
                .Bool(kTrue)
                .Int32(0)
                .Bool(kFalse)
                .Rect(kZeroRect)
                .Bool(kTrue)
                .Rect(kZeroRect)
                .Bool(kFalse)
                .Int32(1)
                .Int32(0)},
        {"page layout", doc.Prefs<IVokUnknown>(IPageLayoutPrefs::kIID), Bytes().Bool(kTrue)},
        {"zero point", doc.Prefs<IVokUnknown>(IZeroPointPrefs::kIID), Bytes().Real(0).Real(0).Bool(kFalse)},
        {"pasteboard", doc.Prefs<IVokUnknown>(IPasteboardPrefs::kIID),
            Bytes()
                .Real(-1)
                .Real(72)
                .Uid(swatch(36))
                .Uid(swatch(30))
                .Uid(swatch(28))
                .Uid(swatch(26))
                .Bool(kFalse)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.prefs) << c.family;
        EXPECT_EQ(StreamOf(c.prefs.get()), c.bytes) << c.family;
    }
}

TEST_F(AppTest, ReadingAPageLayoutStreamLeavesTheReshuffleSwitch)
{
    TestDocument doc;
    auto layout = doc.Prefs<IPageLayoutPrefs>();
    // Set before the read, to show that reading the single stored flag does not reset the switch.
    layout->SetReshuffleSpreads(kFalse);
    ReadInto(layout.get(), Bytes().Bool(kFalse));
    EXPECT_EQ(layout->GetAllowPageShuffle(), kFalse);
    EXPECT_EQ(layout->GetReshuffleSpreads(), kFalse);
}

TEST_F(AppTest, PresetVariantsStoreTheirColourAsAPlainNumber)
{
    const ClassID kPresetBoss{0x7e20};
    const BossEntry entries[] = {
        {IMarginPrefs::kIID, kStyleSessionMarginPrefsImpl},
        {IColumnPrefs::kIID, kStyleSessionColumnPrefsImpl},
    };
    // Registers a class holding just the two preset implementations, so they can be created like
    // any other object.
    TheObjectModel().AddClass(kPresetBoss, kInvalidClass, entries);
    TestDocument doc;
    const UID preset = doc.DataBase()->NewObject(kPresetBoss);
    for (VokIID iid : {IMarginPrefs::kIID, IColumnPrefs::kIID}) {
        // The preset variant comes first and the document's second; the written array uses the
        // same order.
        InterfacePtr<IVokUnknown> variants[]
            = {InterfacePtr<IVokUnknown>(doc.DataBase(), preset, iid), doc.Prefs<IVokUnknown>(iid)};
        IVokStream::Bytes written[2];
        for (int i = 0; i < 2; ++i) {
            Boss* boss = GetBoss(variants[i].get());
            IVokStream out = IVokStream::ForWriting();
            // Shifts each UID that passes through the map, so 40 would be written as 1040. A
            // colour stored as a plain number bypasses the map and keeps its value.
            out.SetUIDMap([](UID uid) { return UID{uid.Get() + 1000}; });
            boss->ReadWriteSlot(boss->FindSlot(variants[i].get()), out);
            written[i] = out.TakeBytes();
        }
        // The same fields; only the document variant's colour went through the map.
        ASSERT_EQ(written[0].size(), written[1].size());
        EXPECT_NE(written[0], written[1]);
        // Without a map the two variants write identical bytes, so the difference above comes from
        // the mapping alone.
        EXPECT_EQ(StreamOf(variants[0].get()), StreamOf(variants[1].get()));
    }
}

TEST_F(AppTest, AColourNeverFoundIsFilledInFromTheDefaultIndex)
{
    TestDocument doc;
    auto margins = doc.Prefs<IMarginPrefs>();
    // The state is built through the stream because SetColor ignores kInvalidUID and could not
    // produce it.
    ReadInto(margins.get(), Bytes().Rect({1, 2, 3, 4}).Int32(-1).Uid(kInvalidUID).Bool(kTrue));
    EXPECT_EQ(
        margins->GetColor().GetUID(), InterfacePtr<ISwatchList>(doc.Workspace())->GetSwatchRefAt(5).GetUID());
    // Filling in the colour leaves the stored index at -1, and the next check shows that a mere
    // read records no undo step.
    EXPECT_EQ(margins->GetColorIndex(), -1);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
