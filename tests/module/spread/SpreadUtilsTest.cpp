#include "app/items/ItemClassIDs.h"
#include "app/masters/MasterIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ItemIDs.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostIDs.h"
#include "host/session/ISession.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/styles/IGenStlEdtListMgr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/interfaces/ids/SpreadStructureIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/TestResponder.h"

#include <optional>
#include <string>

namespace {

class SpreadUtilsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fUtils = QueryUtils<ISpreadUtils>();
        ASSERT_TRUE(fUtils);
    }
    void TearDown() override
    {
        for (const auto& [key, text] : fSavedTranslations)
            StringTable::Add(key, text);
        fUtils = {};
        AppTest::TearDown();
    }

    /// Translates key as text for this test only.
    void Translate(const std::string& key, const std::string& text)
    {
        const std::string* old = StringTable::Find(key);
        fSavedTranslations.emplace_back(key, old ? *old : key);
        StringTable::Add(key, text);
    }

    std::string SizeName(const VokPageSize& size) const
    {
        VokString name;
        fUtils->GetPageSizeName(name, size);
        return name.GetText() + (name.IsTranslatable() ? " (key)" : "");
    }

    InterfacePtr<ISpreadUtils> fUtils;
    std::vector<std::pair<std::string, std::string>> fSavedTranslations;
};

TEST_F(SpreadUtilsTest, OutsetRectPutsTheInsideAmountOnTheSpineSide)
{
    // top 1, inside 2, bottom 3, outside 4
    const VokRect page{100, 100, 200, 300};
    const struct {
        int32 side;
        VokRect out;
    } cases[] = {
        {kLeftPage, {96, 99, 202, 303}},
        {kRightPage, {98, 99, 204, 303}},
        {kUnsidedPage, {98, 99, 204, 303}},
    };
    for (const auto& c : cases) {
        VokRect out;
        fUtils->GetOutsetRect(out, page, c.side, 1, 2, 3, 4);
        EXPECT_EQ(out, c.out) << c.side;
    }
}

TEST_F(SpreadUtilsTest, APageSizeIsNamedByTheFirstPresetOfItsSizeInEitherOrientation)
{
    const struct {
        VokPageSize size;
        std::string name;
    } cases[] = {
        {{612, 792}, "Letter (key)"},
        {{792, 612}, "Letter (key)"},
        {{595.275590551, 841.889763778}, "A4 (key)"},
        // A tablet size shares its sides with a web size; the first list that has it names it.
        {{1024, 768}, "iPad (key)"},
        {{800, 600}, "800 x 600 (key)"},
        {{1024, 600}, "Fire/Nook (key)"},
        {{100, 200}, "Custom_2 (key)"},
        {kVokPageSizeCustom, "Custom_2 (key)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeName(c.size), c.name) << c.size.width << " x " << c.size.height;
}

TEST_F(SpreadUtilsTest, LayoutNamesAreReadByTheShapeOfTheirPattern)
{
    const struct {
        std::string name;
        bool horizontal;
        bool vertical;
        std::string other;
    } cases[] = {
        {"Letter H", true, false, "Letter V"},
        {"Letter V", false, true, "Letter H"},
        {"Letter - Half H", true, false, "Letter - Half V"},
        // A suffix letter inside the name is no suffix.
        {"Letter - Half", false, false, "untouched"},
        {"Very Large", false, false, "untouched"},
        {"Letter", false, false, "untouched"},
        {"", false, false, "untouched"},
    };
    for (const auto& c : cases) {
        bool16 horizontal = kTrue;
        bool16 vertical = kTrue;
        VokString other("untouched");
        fUtils->ParseLayoutName(c.name, &horizontal, &vertical, &other);
        EXPECT_EQ(horizontal, c.horizontal ? kTrue : kFalse) << c.name;
        EXPECT_EQ(vertical, c.vertical ? kTrue : kFalse) << c.name;
        EXPECT_EQ(other.GetText(), c.other) << c.name;
        EXPECT_FALSE(other.IsTranslatable()) << c.name;
    }
    bool16 horizontal = kFalse;
    fUtils->ParseLayoutName("A4 H", &horizontal, nullptr, nullptr);
    EXPECT_TRUE(horizontal);
}

TEST_F(SpreadUtilsTest, LayoutNamesFollowWhereTheTranslationPutsTheName)
{
    Translate("^1 V", "Hoch: ^1");
    Translate("^1 H", "Quer");
    bool16 horizontal = kFalse;
    bool16 vertical = kFalse;
    VokString other;
    fUtils->ParseLayoutName("Hoch: Letter", &horizontal, &vertical, &other);
    EXPECT_FALSE(horizontal);
    EXPECT_TRUE(vertical);
    // The horizontal translation lost its parameter: it fills to its text alone.
    EXPECT_EQ(other.GetText(), "Quer");
    fUtils->ParseLayoutName("Quer", &horizontal, &vertical, &other);
    EXPECT_FALSE(horizontal);
    EXPECT_FALSE(vertical);
}

TEST_F(SpreadUtilsTest, ADefaultLayoutNameCarriesTheSuffixOfItsOrientationOnce)
{
    Translate("Letter", "Brief V");
    const struct {
        VokPageSize size;
        std::string name;
    } cases[] = {
        {{595.275590551, 841.889763778}, "A4 V"},
        {{841.889763778, 595.275590551}, "A4 H"},
        {{396, 612}, "Letter - Half V"},
        {{612, 396}, "Letter - Half H"},
        {{340.157480315, 340.157480315}, "Compact Disc V"},
        {{100, 200}, "Custom V"},
        // The preset's name already says vertical.
        {{612, 792}, "Brief V"},
        {{792, 612}, "Brief V H"},
    };
    for (const auto& c : cases) {
        VokString out;
        fUtils->GetDefaultLayoutName(out, c.size);
        EXPECT_EQ(out.GetText(), c.name) << c.size.width << " x " << c.size.height;
    }
}

TEST_F(SpreadUtilsTest, ADefaultLayoutNameOfANamelessSizeUsesTheDefaultName)
{
    Translate("Custom_2", "");
    VokString out;
    fUtils->GetDefaultLayoutName(out, {100, 50});
    EXPECT_EQ(out.GetText(), "Layout H");
}

class SpreadUtilsDocTest : public SpreadUtilsTest {
protected:
    void SetUp() override
    {
        SpreadUtilsTest::SetUp();
        fDoc = std::make_unique<SpreadFixture>();
    }
    void TearDown() override
    {
        fDoc.reset();
        SpreadUtilsTest::TearDown();
    }

    IDataBase* DB() const { return fDoc->DataBase(); }
    InterfacePtr<IVokUnknown> Document() const { return {DB(), fDoc->Document(), ISpreadList::kIID}; }
    void SetCurrent(UID spread) const
    {
        InterfacePtr<IPersistUIDData>(DB(), fDoc->Document(), IID_ICURRENTSPREAD)->SetUID(spread);
    }
    UIDRef Current() const
    {
        UIDRef out{DB(), kInvalidUID};
        fUtils->GetCurrentSpreadRef(out, Document().get());
        return out;
    }

    std::unique_ptr<SpreadFixture> fDoc;
};

TEST_F(SpreadUtilsDocTest, TheCurrentSpreadFallsBackToTheFirstSpread)
{
    const UID first = fDoc->AddSpread({{0, 0, 612, 792}});
    const UID second = fDoc->AddSpread({{0, 0, 612, 792}});
    const UID master = DB()->NewObject(kMasterSpreadBoss);
    InterfacePtr<IDocMasterSpreads>(DB(), fDoc->Document())->InsertMasterSpread(master, -1);
    // An object that is neither a spread nor a master spread of the document.
    const UID stranger = DB()->NewObject(kSpreadObjectBoss);

    EXPECT_EQ(Current(), UIDRef(DB(), first));
    for (UID stored : {second, master, first}) {
        SetCurrent(stored);
        EXPECT_EQ(Current(), UIDRef(DB(), stored));
    }
    SetCurrent(stranger);
    EXPECT_EQ(Current(), UIDRef(DB(), first));

    SetCurrent(second);
    InterfacePtr<ISpreadList>(DB(), fDoc->Document())->RemoveSpreadAt(1);
    DB()->DeleteObject(second);
    EXPECT_EQ(Current(), UIDRef(DB(), first));

    UIDRef out{DB(), first};
    fUtils->GetCurrentSpreadRef(out, nullptr);
    EXPECT_EQ(out, kInvalidUIDRef);
}

TEST_F(SpreadUtilsDocTest, APresetListIsFoundOnlyWhereAWorkspaceHasOne)
{
    const UIDRef appWorkspace = GetExecutionContextSession()->GetWorkspaceRef();
    InterfacePtr<IGenStlEdtListMgr> found(fUtils->QueryPresetListManager(appWorkspace));
    ASSERT_TRUE(found);
    EXPECT_EQ(::GetUID(found.get()), appWorkspace.GetUID());
    // No UID names the application's list.
    InterfacePtr<IGenStlEdtListMgr> byDefault(fUtils->QueryPresetListManager({DB(), kInvalidUID}));
    EXPECT_EQ(byDefault.get(), found.get());
    EXPECT_FALSE(InterfacePtr<IGenStlEdtListMgr>(fUtils->QueryPresetListManager({DB(), fDoc->Document()})));
}

TEST_F(SpreadUtilsDocTest, PageSizesTakeTheScalesOfWhatThePageIsPlacedWith)
{
    const UID spread = fDoc->AddSpread({{0, 0, 300, 400}, {300, 0, 500, 400}});
    const UID lone = fDoc->AddSpread({{0, 0, 100, 50}});
    InterfacePtr<ISpread> twoPages = fDoc->Spread(spread);
    InterfacePtr<ISpread> onePage = fDoc->Spread(lone);
    const UID wide = twoPages->GetPageUIDAt(1);
    InterfacePtr<ITransform>(DB(), wide)->SetInnerToParentMatrix(VokMatrix::Scale(2, 3));
    InterfacePtr<ITransform>(DB(), lone)->SetInnerToParentMatrix(VokMatrix::Scale(0.5, 0.25));

    std::vector<VokPageSize> sizes{{1, 1}};
    fUtils->CollectPageSizes(
        UIDList(DB(), {twoPages->GetPageUIDAt(0), wide, onePage->GetPageUIDAt(0)}), sizes);
    // Dimensions are the pages' own, whatever their matrices; a page alone in its spread
    // takes the spread's scales.
    EXPECT_EQ(sizes, (std::vector<VokPageSize>{{1, 1}, {300, 400}, {200, 400, 2, 3}, {100, 50, 0.5, 0.25}}));
}

class SpreadUtilsSetupTest : public SpreadUtilsDocTest {
protected:
    void SetUp() override
    {
        SpreadUtilsDocTest::SetUp();
        fSetup = InterfacePtr<IPageSetupPrefs>(Workspace());
        ASSERT_TRUE(fSetup);
    }
    void TearDown() override
    {
        fSetup = {};
        SpreadUtilsDocTest::TearDown();
    }
    UIDRef Workspace() const
    {
        return InterfacePtr<IDocumentNode>(DB(), fDoc->Document())->GetWorkspaceRef();
    }

    InterfacePtr<IPageSetupPrefs> fSetup;
};

TEST_F(SpreadUtilsSetupTest, APresetIsFoundByItsKeyOrTranslationInTheOwnersOrientation)
{
    Translate("Tabloid", "Zeitung");
    const struct {
        const char* name;
        bool wide;
        VokPageSize size;
    } cases[] = {
        {"Letter", false, {612, 792}},
        {"Letter", true, {792, 612}},
        {"Tabloid", false, {792, 1224}},
        {"Zeitung", true, {1224, 792}},
        // A wide preset comes back tall for tall pages, its scales exchanged with its sides.
        {"iPad", false, {768, 1024}},
        {"iPad", true, {1024, 768}},
        {"Nothing by that name", false, {0, 0}},
        {"Custom_2", false, {0, 0}},
    };
    for (const auto& c : cases) {
        fSetup->SetWideOrientation(c.wide ? kTrue : kFalse);
        VokPageSize out{1, 1};
        fUtils->FindPageSizeByName(out, Workspace(), c.name);
        EXPECT_EQ(out, c.size) << c.name << (c.wide ? " wide" : " tall");
    }

    VokPageSize out{1, 1};
    fUtils->FindPageSizeByName(out, {DB(), fDoc->Document()}, "Letter");
    EXPECT_EQ(out, VokPageSize(0, 0)) << "an owner without page-setup preferences";
}

TEST_F(SpreadUtilsSetupTest, PageSizeNamesRoundTripThroughThePresets)
{
    for (const char* name : {"Letter", "Legal - Half", "A3", "Compact Disc", "iPhone", "800 x 600"}) {
        VokPageSize size;
        fUtils->FindPageSizeByName(size, Workspace(), name);
        EXPECT_EQ(SizeName(size), std::string(name) + " (key)");
    }
}

TEST_F(AppTest, TheBindingLocationIsTheFirstPageOnTheFarSideOfTheSpine)
{
    constexpr VokRect kLeft{-612, 0, 0, 792};
    constexpr VokRect kRight{0, 0, 612, 792};
    const struct {
        const char* what;
        int32 pagesPerSpread;
        int32 binding;
        std::vector<VokRect> pages;
        int32 storedLocation;
        int32 expected;
    } cases[] = {
        {"facing pages", 2, kLeftToRightBinding, {kLeft, kRight}, kBindingLocationUnset, 1},
        {"right to left", 2, kRightToLeftBinding, {kRight, kLeft}, kBindingLocationUnset, 1},
        {"one page per spread", 1, kLeftToRightBinding, {kLeft, kRight}, kBindingLocationUnset, 0},
        {"every page before the spine", 2, kLeftToRightBinding, {kLeft, kRight}, kBindingLocationAtEnd, 2},
        // The middle page of three has no side: where it lies against the spine decides.
        {"unsided page after the spine", 2, kLeftToRightBinding,
            {{-1224, 0, -612, 792}, kRight, {612, 0, 1224, 792}}, kBindingLocationUnset, 1},
        {"unsided page before the spine", 2, kLeftToRightBinding,
            {{-1224, 0, -612, 792}, kLeft, {0, 0, 612, 792}}, kBindingLocationUnset, 2},
        {"unsided page across the spine", 2, kLeftToRightBinding,
            {{-918, 0, -306, 792}, {-306, 0, 306, 792}, {306, 0, 918, 792}}, kBindingLocationUnset, 1},
        {"unsided page across the spine, right to left", 2, kRightToLeftBinding,
            {{306, 0, 918, 792}, {-306, 0, 306, 792}, {-918, 0, -306, 792}}, kBindingLocationUnset, 1},
        {"unsided page well before the spine", 2, kLeftToRightBinding,
            {{-1900, 0, -1288, 792}, {-1288, 0, -676, 792}, {-676, 0, -64, 792}}, kBindingLocationUnset, 2},
    };
    InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>();
    for (const auto& c : cases) {
        SpreadFixture doc;
        InterfacePtr<IPageSetupPrefs> setup(
            InterfacePtr<IDocumentNode>(doc.DataBase(), doc.Document())->GetWorkspaceRef());
        setup->SetPagesPerSpread(c.pagesPerSpread);
        setup->SetBinding(c.binding);
        const UID spread = doc.AddSpread(c.pages);
        InterfacePtr<ISpreadBindingLocation>(doc.DataBase(), spread)->Set(c.storedLocation);
        InterfacePtr<IPageList>(doc.DataBase(), doc.Document())->InvalidatePagesFrom(0);
        EXPECT_EQ(utils->ComputeBindingLocation(doc.Spread(spread).get()), c.expected) << c.what;
    }
    EXPECT_EQ(utils->ComputeBindingLocation(nullptr), 0);
}

std::vector<std::string> gHeard;
ErrorCode gAnswer = kNoError;

/// Notes the document each signal names, then answers gAnswer (a responder's failure).
template <int N> class StructureResponder final : public CResponder {
public:
    explicit StructureResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<ITargetRefData> target(mgr, ITargetRefData::kIID);
        gHeard.push_back(std::to_string(N) + "@" + std::to_string(target ? target->GetUID().Get() : 0));
        if (gAnswer != kNoError)
            ErrorUtils::VokSetGlobalErrorCode(gAnswer);
    }
};

TEST_F(SpreadUtilsDocTest, TheSpreadStructureSignalNamesTheDocumentAndStopsAtAFailure)
{
    DeclareResponder<StructureResponder<1>>(0x7e0131, {kSpreadStructureSignalService}, kHostPluginID);
    DeclareResponder<StructureResponder<2>>(0x7e0132, {kSpreadStructureSignalService}, kHostPluginID);
    const std::string doc = std::to_string(fDoc->Document().Get());
    for (auto [answer, heard] : {std::pair{kNoError, std::vector<std::string>{"1@" + doc, "2@" + doc}},
             {ErrorCode(0x7e01), {"1@" + doc}}}) {
        gHeard.clear();
        gAnswer = answer;
        fUtils->SignalSpreadStructure(DB());
        EXPECT_EQ(gHeard, heard) << answer;
        ErrorUtils::VokClearGlobalErrorCode();
    }
    // The responders stay declared: they let the signals of later tests through.
    gAnswer = kNoError;
    gHeard.clear();
    fUtils->SignalSpreadStructure(nullptr);
    EXPECT_TRUE(gHeard.empty());
}

} // namespace
