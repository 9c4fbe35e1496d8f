/*
 * Checks how scripts see spreads, their pages and a master spread, and how sets on a spread reach
 * the model. The fixture builds the spreads directly in C++ and hands the document to Lua as
 * `doc`; tests then act from one side and look from the other, changing by script and reading the
 * interfaces, or the reverse. Lua collections count from 1 while SpreadAt counts from 0, so
 * doc.spreads[3] and SpreadAt(2) are the same spread.
 */
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/geometry/ITransform.h"
#include "host/scripting/ScriptErrors.h"
#include "host/sections/ISectionCollection.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

/// A document of three spreads and a two-page master, reached by scripts as `doc`.
class PageSpreadScriptTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // The notation gives each page a letter and marks the binding location with a bar: [b|c]
        // has one page before it, so its binding_location is 1. fNames keeps the letters, so that
        // tests can ask for a page's UID and describe the spreads later.
        fNames = BuildSpreads(fDoc, "[|a] [b|c] [d|e]");
        InterfacePtr<ISectionCollection>(fDoc.DataBase(), fDoc.Document())->AddSection(kInvalidUID);
        fMaster = fDoc.AddMasterSpread({{-600, 0, 0, 800}, {0, 0, 600, 800}});
        fEngine->SetGlobalObject("doc", InterfacePtr<IScript>(fDoc.DataBase(), fDoc.Document()).get());
    }

    UID SpreadAt(int32 index) const
    {
        return InterfacePtr<ISpreadList>(fDoc.DataBase(), fDoc.Document())->GetSpreadUIDAt(index);
    }
    std::string Spreads() const { return DescribeSpreads(fDoc.DataBase(), fNames); }

    SpreadFixture fDoc;
    PageNames fNames;
    UID fMaster = kInvalidUID;
};

TEST_F(PageSpreadScriptTest, PagesAreCountedPerSpreadOrPerDocument)
{
    ExpectRuns(R"(
        assert(#doc.spreads == 3 and #doc.pages == 5)
        local counts, indices = "", ""
        for i, s in ipairs(doc.spreads) do
            assert(s.index == i and s.parent == doc)
            counts = counts .. #s.pages
            for _, p in ipairs(s.pages) do
                indices = indices .. p.index
                assert(p.parent == s, "a page's parent is its spread, not the layer that holds it")
            end
        end
        assert(counts == "122", counts)
        assert(indices == "11212", "the index counts within the page's own spread: " .. indices)
        assert(doc.pages[4] == doc.spreads[3].pages[1])
        assert(#doc.masters == 1 and #doc.masters[1].pages == 2, "a master spread yields its own pages")
        assert(doc.masters[1].pages[2].parent == doc.masters[1])
    )");
}

TEST_F(PageSpreadScriptTest, APageIsFoundByNameAmongTheWholeDocument)
{
    // After the section is added the five pages are named 1, 2, 3, 1, 2. The third spread holds a
    // page named 2 itself, yet its lookup returns page 2 of the document, because the search
    // starts from the first spread and not from the one asked.
    ExpectRuns(R"(
        assert(doc.pages["3"] == doc.pages[3])
        assert(doc.spreads[1].pages["5"] == doc.pages[5], "a spread's lookup searches every spread")
        assert(doc.pages["9"] == nil and doc.spreads[2].pages["x"] == nil)
        -- A section that starts again at 1 gives two pages the same name: the first is found.
        doc.sections:add{page = doc.pages[4], start_number = 1}
        assert(doc.pages[4].name == "1" and doc.pages["1"] == doc.pages[1], "a shared name")
        assert(doc.spreads[3].pages["2"] == doc.pages[2])
    )");
}

TEST_F(PageSpreadScriptTest, APageThatMovesAnswersItsNewSpread)
{
    const UID d = fNames.Page('d');
    // `page` is a global so that the same script object survives into the second script, where it
    // must answer from the model and not from what it read here.
    ExpectRuns("page = doc.pages[4]\nassert(page.parent == doc.spreads[3] and page.index == 1)");
    // Move page d to the second spread, after c, as the model does it.
    {
        // The braces end the transaction scope before the script reads the page again.
        TransactionScope scope(VokString("move"), UndoMode::kRegular);
        InterfacePtr<IHierarchy> node(fDoc.DataBase(), d);
        InterfacePtr<IHierarchy> target(
            InterfacePtr<ISpread>(fDoc.DataBase(), SpreadAt(1))->QueryPageContainer());
        // AddChild takes no position and puts the page last, so the spread becomes b, c, d and d
        // has index 3.
        target->AddChild(node.get());
    }
    ExpectRuns("assert(page.parent == doc.spreads[2] and page.index == 3)");
}

TEST_F(PageSpreadScriptTest, SpreadPropertiesReadTheModel)
{
    // The flag is set on the model directly; the script must then read it both as island and,
    // inverted, as allow_shuffle.
    InterfacePtr<IIslandSpreadData>(fDoc.DataBase(), SpreadAt(2))->Set(kTrue);
    ExpectRuns(R"(
        local s = doc.spreads[2]
        assert(s.page_count == 2 and s.binding_location == 1)
        assert(doc.spreads[3].island == true and doc.spreads[3].allow_shuffle == false)
        assert(s.island == false and s.allow_shuffle == true and s.show_master_items == true)
        local m = s.transform
        assert(#m == 6, "six reals")
        for i, v in ipairs{1, 0, 0, 1} do assert(m[i] == v) end
        assert(math.type(m[1]) == "float")
        assert(doc.masters[1].page_count == 2)
    )");
}

TEST_F(PageSpreadScriptTest, SettingSpreadPropertiesRunsOneUndoableCommandEach)
{
    // Four sets make the four steps counted below: island, allow_shuffle, show_master_items and
    // binding_location. island and allow_shuffle are two views of one flag, so the second set
    // undoes the effect of the first but is still a step of its own.
    ExpectRuns(R"(
        local s = doc.spreads[2]
        s.island = true
        assert(s.island and not s.allow_shuffle)
        s.allow_shuffle = true
        assert(not s.island, "allowing the shuffle clears the island flag")
        s.show_master_items = false
        assert(s.show_master_items == false)
        s.binding_location = 0
        assert(s.binding_location == 0)
    )");
    EXPECT_EQ(Spreads(), "[|a] [|bc] [d|e]");
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 4);
    // The two undos take back the last two sets, binding_location first and then
    // show_master_items.
    ExpectRuns(R"(
        app:undo()
        app:undo()
        local s = doc.spreads[2]
        assert(s.binding_location == 1 and s.show_master_items == true)
    )");
    // A value equal to the present one runs nothing.
    const int32 steps = UndoHistory::CountUndoSteps();
    ExpectRuns("doc.spreads[1].island = false\ndoc.spreads[1].binding_location = 0");
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);
    // -2 puts the location after the last page, which turns both pages left; -1 works it out
    // from the pages' sides.
    ExpectRuns(R"(
        local s = doc.spreads[3]
        s.binding_location = -2
        assert(s.binding_location == 2 and s.pages[2].side == "left")
        s.binding_location = -1
        assert(s.binding_location == 2)
    )");
}

TEST_F(PageSpreadScriptTest, PageCountTakesPagesFromTheEndOrAddsThemAfterTheLast)
{
    const UID c = fNames.Page('c');
    // The spreads hold 1, 2 and 2 pages. Growing the second to 4 makes 7 in the document, and
    // shrinking it to 1 makes 4.
    ExpectRuns(R"(
        local s = doc.spreads[2]
        s.page_count = 4
        assert(s.page_count == 4 and #doc.pages == 7)
    )");
    // Page c is still second in its spread, so the new pages went in after it and not before.
    ASSERT_EQ(InterfacePtr<ISpread>(fDoc.DataBase(), SpreadAt(1))->GetPageUIDAt(1), c);
    // One undo brings back all three removed pages, and the Lua object `s` stays usable across it.
    // From then on the document has 7 pages, and neither change to the master may alter that.
    ExpectRuns(R"(
        local s = doc.spreads[2]
        s.page_count = 1
        assert(s.page_count == 1 and #doc.pages == 4)
        assert(app:undo() ~= nil and s.page_count == 4)
        local m = doc.masters[1]
        m.page_count = 1
        assert(m.page_count == 1 and #m.pages == 1 and #doc.pages == 7, "a master keeps its pages apart")
        m.page_count = 3
        assert(m.page_count == 3 and #doc.pages == 7)
    )");
}

TEST_F(PageSpreadScriptTest, TheTransformIsSetAndTheSpreadsBelowAreRestacked)
{
    const VokMatrix thirdBefore
        = InterfacePtr<ITransform>(fDoc.DataBase(), SpreadAt(2))->GetInnerToParentMatrix();
    // Element 6 is the vertical translation. Only the second spread is moved, but the third has to
    // follow so that it still lies below; both movements belong to the single undo step expected
    // at the end.
    ExpectRuns(R"(
        local s = doc.spreads[2]
        s.transform = {1, 0, 0, 1, 0, s.transform[6] + 500}
    )");
    const VokMatrix second = InterfacePtr<ITransform>(fDoc.DataBase(), SpreadAt(1))->GetInnerToParentMatrix();
    const VokMatrix third = InterfacePtr<ITransform>(fDoc.DataBase(), SpreadAt(2))->GetInnerToParentMatrix();
    EXPECT_GT(third.ty, second.ty) << "the spreads after it stack below it again";
    EXPECT_NE(third.ty, thirdBefore.ty);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);

    // A master is not part of the stack, so it keeps exactly the 5000 it was given.
    ExpectRuns("doc.masters[1].transform = {1, 0, 0, 1, 0, 5000}\nassert(doc.masters[1].index == 1)");
    EXPECT_EQ(InterfacePtr<ITransform>(fDoc.DataBase(), fMaster)->GetInnerToParentMatrix().ty, 5000);
    EXPECT_EQ(InterfacePtr<ITransform>(fDoc.DataBase(), SpreadAt(2))->GetInnerToParentMatrix().ty, third.ty)
        << "a master's move restacks none of the document's spreads";
}

TEST_F(PageSpreadScriptTest, BadValuesAreRefusedAndChangeNothing)
{
    struct Case {
        const char* statement;
        ErrorCode code;
    };
    // The matrix {2, 4, 1, 2, 0, 0} has no zero row, but its determinant is 2 * 2 - 4 * 1 = 0, so
    // it cannot be inverted and is refused like the all-zero one. The spread has two pages, which
    // makes 2 the highest binding location; below zero, -1 and -2 have a meaning and -3 has none.
    const Case cases[] = {
        {"s.page_count = 0", kScriptBadValueError},
        {"s.page_count = -2", kScriptBadValueError},
        {"s.page_count = 1.5", kScriptBadValueError},
        {"s.transform = {1, 0, 0, 1, 0}", kScriptBadValueError},
        {"s.transform = {1, 0, 0, 1, 0, 0, 7}", kScriptBadValueError},
        {"s.transform = {0, 0, 0, 0, 0, 0}", kScriptBadValueError},
        {"s.transform = {2, 4, 1, 2, 0, 0}", kScriptBadValueError},
        {"s.transform = {1, 0, 0, 1, 0, 1/0}", kScriptBadValueError},
        {"s.transform = {1, 0, 0, 1, 0, 'x'}", kScriptBadParameterError},
        {"s.transform = 3", kScriptBadParameterError},
        {"s.island = 1", kScriptBadParameterError},
        {"s.binding_location = 'left'", kScriptBadParameterError},
        {"s.binding_location = 3", kScriptBadValueError},
        {"s.binding_location = -3", kScriptBadValueError},
        {"s.index = 2", kScriptReadOnlyPropertyError},
        {"doc.pages[1].index = 2", kScriptReadOnlyPropertyError},
    };
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());
    for (const Case& c : cases) {
        // Besides the code, the message must name the kind of object, spread or page, that refused
        // the set.
        ExpectRuns("local s = doc.spreads[2]\nlocal ok, e = pcall(function() " + std::string(c.statement)
            + " end)\nassert(not ok and e.code == " + std::to_string(c.code)
            + ", tostring(e))\nassert(e.message:find('spread') or e.message:find('page'), e.message)");
        EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before) << c.statement;
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
