// The Pages panel's page-size menu: what each intent lists, how entries line up with the
// menu items, and that a rebuild leaves one menu.

#include "app/pagesizes/PagesPanelSizeActions.h"
#include "app/resources/FormatsClassIDs.h"
#include "host/files/FileUtils.h"
#include "host/menus/IActionManager.h"
#include "host/om/IObjectModel.h"
#include "host/prefs/Preferences.h"
#include "host/session/ISession.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPageSizes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The tests pass this as the menu path to GetMenuItems, and TearDown passes it to RemoveMenuItem.
// The expected paths further down repeat the text as literals, so a change here must be made there
// too.
const VokString kMenu("PagesPanelPageSizeMenu");

// Points the roaming data folder at a scratch folder whose one custom size is Poster, 1000 by
// 1400, so that the panel's custom list has known content. The folder and the intent found at the
// start are kept and put back, because both outlast a single test.
class PagesPanelMenuTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fSavedFolder = FileUtils::GetAppRoamingDataFolder();
        fs::create_directories(fFolder / "Page Sizes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the panel exists and can ask for it.
        std::ofstream(fFolder / "Page Sizes" / "New Page Sizes.xml")
            << R"(<Sizes><PageSize name="Poster" width="1000" height="1400"/></Sizes>)";
        // Set before the panel is created and before its sizes are counted, so that either step
        // finds the custom list in the scratch folder.
        FileUtils::SetAppRoamingDataFolder(fFolder);
        fSetup = QuerySessionPreferences<IPageSetupPrefs>();
        fSavedIntent = fSetup->GetIntent();
        fPanel = InterfacePtr<IPageSizes>(
            static_cast<IPageSizes*>(CreateObject(kPageSizesCustomForPagesPanelBoss, IPageSizes::kIID)));
        fActions = InterfacePtr<IActionManager>(GetExecutionContextSession(), IActionManager::kIID);
        ASSERT_TRUE(fPanel && fActions);
    }
    void TearDown() override
    {
        // The panel's menu stays until the panel rebuilds it; take it down for the next test.
        InterfacePtr<IActionIDListData> made(fPanel, IActionIDListData::kIID);
        InterfacePtr<IMenuManager> menus(fActions, IMenuManager::kIID);
        InterfacePtr<IActionIDAllocator> ids(fActions, IActionIDAllocator::kIID);
        // The panel's list holds one action ID for each menu entry, separators included.
        // Separators have no action behind their ID, so RemoveAction is also called for IDs that
        // have none.
        for (int32 i = 0; i < made->Count(); ++i) {
            fActions->RemoveAction(made->GetAt(i), 0, kInvalidClass);
            menus->RemoveMenuItem(kMenu, made->GetAt(i));
            // The ID is given back last, because the two removals before it still use it to find
            // the action and the menu item.
            ids->ReleaseActionID(made->GetAt(i));
        }
        fSetup->SetIntent(fSavedIntent);
        // The fixture's members live until after TearDown returns, so the interfaces are let go by
        // hand while the application is still up.
        fPanel = {};
        fActions = {};
        FileUtils::SetAppRoamingDataFolder(fSavedFolder);
        AppTest::TearDown();
    }

    // Sets the intent and returns the entry names in menu order, with "-" for a separator. The
    // tests also count on this call to have the menu built for that intent, so it must come before
    // they read menu items or the panel's action IDs.
    std::vector<std::string> Names(int32 intent)
    {
        fSetup->SetIntent(intent);
        std::vector<std::string> names;
        // The count is taken once, before the first name is asked for, and not again between
        // names.
        for (int32 i = 0, n = fPanel->CountPageSizes(); i < n; ++i) {
            VokString name;
            fPanel->GetPageSizeName(i, name);
            names.push_back(name.GetText());
        }
        return names;
    }
    // Compares whole names, so looking for "A4" does not accept a longer name that merely contains
    // it.
    static bool Has(const std::vector<std::string>& names, const char* name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    ScratchFolder fFolder{"quire-panel"};
    fs::path fSavedFolder;
    InterfacePtr<IPageSetupPrefs> fSetup;
    int32 fSavedIntent = 0;
    InterfacePtr<IPageSizes> fPanel;
    InterfacePtr<IActionManager> fActions;
};

TEST_F(PagesPanelMenuTest, EachIntentListsTheSizesThatSuitIt)
{
    // The two lists are samples, not the full menu: a size named in neither of them is not checked
    // for that intent.
    struct Case {
        int32 intent;
        std::vector<const char*> shown, hidden;
    };
    const Case kCases[] = {
        {0, {"Poster", "Letter", "Legal", "A4", "A5"}, {"iPhone", "800 x 600"}},
        {1, {"Poster", "Letter", "A4", "800 x 600"}, {"Legal", "A5", "iPhone"}},
        {2, {"Poster", "Letter", "A4", "iPad"}, {"Legal", "800 x 600"}},
        {7, {"Poster", "Legal", "iPhone", "800 x 600"}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.intent);
        const std::vector<std::string> names = Names(c.intent);
        for (const char* name : c.shown)
            EXPECT_TRUE(Has(names, name)) << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(Has(names, name)) << name;
        // The custom list comes first; every list that gave entries ends with a separator.
        ASSERT_GE(names.size(), 3u);
        // The size check above must come first: with fewer than two names, size() - 2 would wrap
        // round to a huge index. At the smallest allowed size, three, the names are Poster, "-"
        // and the define entry, and the two separator checks look at the same element.
        EXPECT_EQ(names[0], "Poster");
        EXPECT_EQ(names[1], "-");
        EXPECT_EQ(names[names.size() - 2], "-");
        EXPECT_EQ(names.back(), "New_Document_Define");
        // Two separators in a row would mean that a list without entries for this intent had still
        // added its own.
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end(),
                      [](const std::string& a, const std::string& b) { return a == "-" && b == "-"; }),
            names.end());
    }
}

// Checks that one index means the same thing everywhere: in the panel's names and sizes, in its
// list of action IDs, and in the menu items. The choice made by picking an item relies on that
// match.
TEST_F(PagesPanelMenuTest, EntriesLineUpWithTheMenuItems)
{
    const std::vector<std::string> names = Names(0);
    InterfacePtr<IMenuManager> menus(fActions, IMenuManager::kIID);
    InterfacePtr<IActionIDListData> made(fPanel, IActionIDListData::kIID);
    const std::vector<IMenuManager::MenuItem> items = menus->GetMenuItems(kMenu);
    ASSERT_EQ(items.size(), names.size());
    ASSERT_EQ(made->Count(), int32(names.size()));

    // The index k runs over three lists at once, which is why their sizes are asserted equal
    // first. Positions go up in tens: entry 0 is at 0, entry 1 at 10, entry 7 at 70.
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(items[k].action, made->GetAt(int32(k)));
        const bool separator = names[k] == "-";
        EXPECT_EQ(items[k].path.GetText(), separator ? "PagesPanelPageSizeMenu:-" : "PagesPanelPageSizeMenu");
        // The define item takes the position after the last separator.
        EXPECT_EQ(items[k].position, 10.0 * VokReal(k));
        VokString name, area;
        // GetAction must fail for a separator, which has an ID but no registered action. Name and
        // area are therefore compared only for the other entries.
        EXPECT_EQ(fActions->GetAction(items[k].action, name, area), !separator);
        if (!separator) {
            EXPECT_EQ(name.GetText(), names[k]);
            EXPECT_EQ(area.GetText(), "RAVAZ Palette Menus: Pages: ");
        }
    }
    VokPageSize size;
    fPanel->GetPageSizeAt(size, 0);
    EXPECT_EQ(size, VokPageSize(1000, 1400));
    // Entry 1 is the separator after Poster. It has an index like the other entries and answers
    // with a size of zero by zero.
    fPanel->GetPageSizeAt(size, 1);
    EXPECT_EQ(size, VokPageSize(0, 0));
    // The last entry stands for defining a new size, so it answers with a marker value instead of
    // real measurements.
    fPanel->GetPageSizeAt(size, int32(names.size()) - 1);
    EXPECT_EQ(size, kVokPageSizeDefine);

    // Picking an item tells the panel which entry it stands for.
    const int32 letter = int32(std::find(names.begin(), names.end(), "Letter") - names.begin());
    ASSERT_TRUE(fActions->PerformAction(made->GetAt(letter)));
    // The choice is asked for under the action component's IID, not under one of its own.
    InterfacePtr<IPagesPanelSizeChoice> choice(fPanel, IActionComponent::kIID);
    EXPECT_EQ(choice->GetChosenEntry(), letter);
    fPanel->GetPageSizeAt(size, letter);
    // Sizes are in points, 72 to the inch: 8.5 by 11 inches gives 612 by 792.
    EXPECT_EQ(size, VokPageSize(612, 792));
}

TEST_F(PagesPanelMenuTest, ARebuildLeavesOneMenu)
{
    // Taken before the first build, so the number does not include actions of the panel's own
    // menu.
    const int32 actionsBefore = fActions->CountActions();
    InterfacePtr<IActionIDAllocator> ids(fActions, IActionIDAllocator::kIID);
    InterfacePtr<IActionIDListData> made(fPanel, IActionIDListData::kIID);
    InterfacePtr<IMenuManager> menus(fActions, IMenuManager::kIID);

    const std::vector<std::string> print = Names(0);
    // The IDs are copied out, because after the next build the same list object holds the new
    // menu's IDs.
    std::vector<ActionID> first;
    for (int32 i = 0; i < made->Count(); ++i)
        first.push_back(made->GetAt(i));
    const std::vector<std::string> web = Names(1);
    // The second menu must be the shorter one; otherwise items left over from the first would not
    // be certain to show up in the counts below.
    ASSERT_LT(web.size(), print.size());

    EXPECT_EQ(menus->GetMenuItems(kMenu).size(), web.size());
    const auto separators = std::count(web.begin(), web.end(), std::string("-"));
    // Only entries that are not separators add an action. A menu of nine entries with three
    // separators, for example, raises the count by six.
    EXPECT_EQ(fActions->CountActions(), actionsBefore + int32(web.size()) - int32(separators));
    std::vector<ActionID> second;
    for (int32 i = 0; i < made->Count(); ++i)
        second.push_back(made->GetAt(i));
    // The second build may hand out IDs that the first one used, so only IDs missing from the new
    // list must be both released and without an action.
    for (ActionID id : first)
        if (std::find(second.begin(), second.end(), id) == second.end()) {
            EXPECT_FALSE(ids->IsAcquired(id) || fActions->IsValidAction(id)) << id.Get();
        }
}

} // namespace
