#include "app/scriptobjects/OpenDocuments.h"
#include "host/db/Transaction.h"
#include "host/scripting/ScriptErrors.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

/// The labelled documents, with the spreads of `doc` labelled by number too, 1[a] 2[bc] 3[de],
/// and the masters A and B; `other` is ?[?] ?[?]. `spreads(d)` writes a document's spreads
/// with their labels and their pages'; `masters(d)` the prefix letters of its masters.
class SpreadScriptMethodsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        ExpectRuns(std::string(kLabelledDocuments) + kSpreadLayout + R"(
            for i, s in ipairs(doc.spreads) do s.label = tostring(i) end
            A = doc.masters:add{name = "A", page_count = 2}
            B = doc.masters:add{name = "B", page_count = 2}
            function spreads(d)
                return spread_layout(d or doc, named,
                    function(spread, pages) return named(spread) .. "[" .. pages .. "]" end)
            end
            function masters(d)
                local s = ""
                for _, m in ipairs((d or doc).masters) do s = s .. m.name:sub(1, 1) end
                return s
            end
        )");
        UndoHistory::Clear();
    }

    struct Case {
        const char* statement;
        /// A Lua test of the outcome; `result` is what the method handed back.
        const char* expect;
    };
    /// Runs each statement as one undo step that passes its test, then undoes it.
    void ExpectEach(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            ExpectOneStep(c.statement, c.expect,
                "spreads() .. ' ' .. masters() .. ' | ' .. spreads(other) .. ' ' .. masters(other)",
                "spreads() == '1[a]2[bc]3[de]' and masters() == 'AB' and spreads(other) == '?[?]?[?]' "
                "and masters(other) == ''");
    }
};

TEST_F(SpreadScriptMethodsTest, SpreadsAreCreatedAtEachLocation)
{
    ExpectEach({
        {"doc.spreads:add{}", "spreads() == '1[a]2[bc]3[de]?[??]' and result == doc.spreads[4]"},
        {"doc.spreads:add{at = 'beginning'}", "spreads() == '?[?]1[?a]2[bc]3[de]' and result.index == 1"},
        {"doc.spreads:add{at = 'after', reference = doc.spreads[1]}", "spreads() == '1[a]?[??]2[bc]3[de]'"},
        {"doc.spreads:add{at = 'before', reference = doc.spreads[3]}", "spreads() == '1[a]2[bc]?[??]3[de]'"},
    });
    // Four pages [a] [bc] [d] and two new ones: the first new page joins d, and that spread
    // comes back.
    ExpectRuns(R"(
        local d = app.documents:add{page_size = 'A5', page_count = 4, facing_pages = true}
        local last = d.pages[4]
        local s = d.spreads:add{}
        assert(#d.spreads == 4 and s == d.spreads[3] and s.pages[1] == last and #d.pages == 6)
    )");
}

TEST_F(SpreadScriptMethodsTest, ANewSpreadShowsTheMasterOfItsNeighbour)
{
    ExpectRuns(R"(
        for _, p in ipairs(doc.pages) do p.master = nil end
        doc.spreads[2].pages[1].master = A
        doc.spreads[3].pages[1].master = B
        assert(doc.spreads:add{}.pages[1].master == B, "at the end: the last spread's")
        assert(doc.spreads:add{at = 'after', reference = doc.spreads[2]}.pages[1].master == A,
               "after a spread: that spread's")
        assert(doc.spreads:add{at = 'beginning'}.pages[1].master == nil, "at the beginning: none")
    )");
}

TEST_F(SpreadScriptMethodsTest, SpreadsMoveAndDuplicateAtEachLocation)
{
    // After a spread lands, the pages are shared out over the spreads in facing shape again;
    // spread labels stay with their spreads, and copies keep the labels of their sources.
    ExpectEach({
        {"doc.spreads[1]:move{}", "spreads() == '2[b]3[cd]1[ea]' and result.index == 3"},
        {"doc.spreads[3]:move{at = 'beginning'}", "spreads() == '3[d]1[ea]2[bc]'"},
        {"doc.spreads[1]:move{at = 'after', reference = doc.spreads[2]}", "spreads() == '2[b]1[ca]3[de]'"},
        {"doc.spreads[3]:move{at = 'before', reference = doc.spreads[2]}", "spreads() == '1[a]3[de]2[bc]'"},
        {"doc.spreads[2]:duplicate{}", "spreads() == '1[a]2[bc]3[de]2[bc]' and result.index == 4"},
        {"doc.spreads[2]:duplicate{at = 'before', reference = doc.spreads[1]}",
            "spreads() == '2[b]1[ca]2[bc]3[de]'"},
        {"doc.spreads[2]:duplicate{at = 'after', reference = doc.spreads[2]}",
            "spreads() == '1[a]2[bc]2[bc]3[de]' and result == doc.spreads[3]"},
    });
}

TEST_F(SpreadScriptMethodsTest, SpreadsGoToAnotherDocumentAsCopies)
{
    ExpectEach({
        {"doc.spreads[2]:move{at = 'end', reference = other}",
            "spreads() == '1[a]3[de]' and spreads(other) == '?[?]?[?b]2[c]' and result.parent == other"},
        {"doc.spreads[2]:duplicate{at = 'beginning', reference = other}",
            "spreads() == '1[a]2[bc]3[de]' and spreads(other) == '2[b]?[c?]?[?]' and result.index == 1"},
        {"doc.spreads[2]:duplicate{at = 'before', reference = other.spreads[2]}",
            "spreads(other) == '?[?]2[bc]?[?]'"},
        // A copy that the pages shared out again leave empty is gone: the spread that holds
        // its first page comes back.
        {"doc.spreads[1]:duplicate{at = 'end', reference = other}",
            "spreads(other) == '?[?]?[?a]' and result == other.spreads[2] and #result.pages == 2"},
        {"doc.spreads[1]:move{at = 'end', reference = other}",
            "spreads() == '2[b]3[cd]?[e]' and spreads(other) == '?[?]?[?a]' and result == other.spreads[2]"},
    });
}

TEST_F(SpreadScriptMethodsTest, CopiesHideTheMasterItemsTheirSourcesHide)
{
    ExpectRuns("doc.spreads[2].show_master_items = false; A.show_master_items = false");
    UndoHistory::Clear();
    ExpectEach({
        {"doc.spreads[2]:duplicate{}", "not result.show_master_items"},
        // The copy keeps c; b is shared out onto the spread before it.
        {"doc.spreads[2]:move{at = 'end', reference = other}",
            "named(other.spreads[3]) == '2' and not other.spreads[3].show_master_items"},
        {"doc.spreads[2]:duplicate{at = 'after', reference = A}",
            "not result.show_master_items and result.name == 'C-Master'"},
        {"doc.spreads[3]:duplicate{at = 'before', reference = A}", "result.show_master_items"},
        {"A:duplicate{}", "not result.show_master_items and result.name == 'C-A'"},
        {"A:duplicate{at = 'end', reference = other}",
            "not result.show_master_items and other.masters[1] == result"},
    });
}

TEST_F(SpreadScriptMethodsTest, SpreadsMovedTogetherTakeTheirPagesAlong)
{
    // Both spreads go to the end before the pages are shared out: d e a b c. Each gets back
    // the spread that holds its first page.
    ExpectEach({
        {"doc.spreads:move({doc.spreads[1], doc.spreads[2]}, {at = 'end'})",
            "spreads() == '3[d]1[ea]2[bc]' and result[1] == doc.spreads[2] and result[2] == doc.spreads[3]"},
        {"doc.spreads:duplicate({doc.spreads[1], doc.spreads[3]}, {at = 'end'})",
            "spreads() == '1[a]2[bc]3[de]1[ad]3[e]' and result[1] == doc.spreads[4] and result[2] == "
            "doc.spreads[4]"},
    });
}

TEST_F(SpreadScriptMethodsTest, MastersMoveDuplicateAndDeleteAmongTheMasters)
{
    ExpectEach({
        {"B:move{at = 'beginning'}", "masters() == 'BA' and result == B"},
        {"A:move{at = 'after', reference = B}", "masters() == 'BA'"},
        // A copy in the same document, and a spread made a master, take the next free letter.
        {"A:duplicate{}",
            "masters() == 'ABC' and result == doc.masters[3] and result.name == 'C-A' and "
            "doc.masters['C-A'] == result and doc.masters['A-A'] == A"},
        {"B:duplicate{at = 'before', reference = A}", "masters() == 'CAB'"},
        {"A:duplicate{at = 'end', reference = other}", "masters(other) == 'A' and masters() == 'AB'"},
        {"A:move{at = 'end', reference = other}", "masters(other) == 'A' and masters() == 'B'"},
        {"A:delete()", "masters() == 'B' and spreads() == '1[a]2[bc]3[de]'"},
        {"doc.spreads[2]:duplicate{at = 'before', reference = B}",
            "masters() == 'ACB' and result == doc.masters[2] and result.name == 'C-Master' and #result.pages "
            "== 2"},
        {"A:duplicate{at = 'after', reference = B}", "masters() == 'ABC' and result == doc.masters[3]"},
        {"doc.spreads[1]:duplicate{at = 'after', reference = B}",
            "masters() == 'ABC' and result == doc.masters[3]"},
    });
    // A letter a deleted master left is free again; a copy into a document that has a master of
    // the same name takes the next free letter there.
    ExpectRuns(R"(
        A:duplicate{at = 'end', reference = other}
        local copy = A:duplicate{at = 'end', reference = other}
        assert(masters(other) == 'AB' and copy.name == 'B-A', masters(other))
        A:delete()
        assert(doc.spreads[1]:duplicate{at = 'after', reference = B}.name == 'A-Master')
        assert(doc.masters:add{name = 'N'}.name == 'C-N' and masters() == 'BAC', masters())
        for _ = 1, 5 do app:undo() end
        assert(masters() == 'AB' and masters(other) == '', masters() .. masters(other))
    )");
    // Moved to where it stands already, a spread or master stays and comes back.
    ExpectRuns(R"(
        assert(A:move{at = 'beginning'} == A and B:move{at = 'after', reference = A} == B)
        assert(doc.spreads[2]:move{at = 'before', reference = doc.spreads[2]} == doc.spreads[2])
        assert(masters() == 'AB' and spreads() == '1[a]2[bc]3[de]', masters() .. ' ' .. spreads())
    )");
}

TEST_F(SpreadScriptMethodsTest, ADocumentKeepsItsLastSpreadAndRefusalsChangeNothing)
{
    ExpectEach({{"doc.spreads[2]:delete()", "spreads() == '1[a]3[de]'"}});
    struct Refusal {
        const char* statement;
        ErrorCode code;
    };
    const Refusal cases[] = {
        {"local s = app.documents:add{page_size = 'A5', page_count = 1}; s.spreads[1]:delete()",
            kCantDeleteLastSpreadError},
        {"doc.spreads:add{at = 'before', reference = doc.pages[1]}", kScriptBadParameterError},
        {"doc.spreads[1]:move{at = 'before', reference = doc.sections[1]}", kGenericFailure},
        {"doc.spreads[1]:duplicate{at = 'after', reference = doc.pages[2]}", kGenericFailure},
        {"doc.spreads[1]:move{at = 'sideways'}", kScriptBadParameterError},
        // Spreads move among the spreads and masters among the masters.
        {"doc.spreads[1]:move{at = 'after', reference = B}", kScriptBadParameterError},
        {"doc.spreads[1]:move{at = 'before', reference = A}", kScriptBadParameterError},
        {"A:move{at = 'before', reference = doc.spreads[1]}", kScriptBadParameterError},
        {"A:duplicate{at = 'after', reference = doc.spreads[2]}", kScriptBadParameterError},
    };
    const DocumentBytes before = StoredBytes(*OpenDocuments::At(0));
    for (const Refusal& c : cases) {
        ExpectRuns("local ok, e = pcall(function() " + std::string(c.statement)
            + " end)\nassert(not ok and e.code == " + std::to_string(c.code) + ", tostring(e))");
        EXPECT_EQ(StoredBytes(*OpenDocuments::At(0)), before) << c.statement;
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
    // A reference that gives no place says what does, for a spread and for a master.
    ExpectRuns(R"(
        local function said(f) local ok, e = pcall(f) return e.message end
        local m = said(function() doc.spreads[1]:duplicate{at = 'after', reference = doc.pages[2]} end)
        assert(m == 'spread.reference failed; give a spread or a master to go before or after, or a '
            .. 'spread, a master or a document to go to its beginning or end.', m)
        m = said(function() A:move{at = 'before', reference = doc.pages[1]} end)
        assert(m == 'master.reference failed; give a master to go before or after, or a master or a '
            .. 'document to go to its beginning or end.', m)
    )");
    // A refusal of the page module's own tells its message.
    ExpectRuns("local s = app.documents:add{page_size = 'A5', page_count = 1}\n"
               "local ok, e = pcall(function() s.spreads[1]:delete() end)\n"
               "assert(e.message:find('failed: The only spread of a document cannot be deleted.', 1, true), "
               "e.message)");
}

} // namespace
