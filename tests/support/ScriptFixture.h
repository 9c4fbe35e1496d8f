#pragma once
// Lua chunks run against the one application, for tests of what scripts see and do.

#include "adapters/lua/LuaEngine.h"
#include "tests/support/AppFixture.h"

#include <memory>
#include <string>

/// The text as a Lua string in double quotes, for a path or a message a chunk names.
inline std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

/// Runs the chunk; one that fails fails the test with its source and the error.
void ExpectRuns(LuaEngine& engine, const std::string& source);

/// Makes `doc`, a facing-pages document of five A5 pages [a] [b c] [d e] labelled by letter, and
/// `other`, one of two pages without labels, [?] [?]; `named(x)` is the label of x, "?" for none
/// (a new object).
inline constexpr const char* kLabelledDocuments = R"(
    doc = app.documents:add{page_size = 'A5', page_count = 5, facing_pages = true}
    other = app.documents:add{page_size = 'A5', page_count = 2, facing_pages = true}
    for i, p in ipairs(doc.pages) do p.label = string.char(96 + i) end
    function named(x) return x.label ~= "" and x.label or "?" end
)";

/// Defines `spread_layout(d, page, spread)`: the spreads of d one after another, each as
/// "[" .. page(p, spread, k) for its pages p, k = 1, 2, ... .. "]", or as spread(spread, pages)
/// from the text of its pages when spread is given.
inline constexpr const char* kSpreadLayout = R"(
    function spread_layout(d, page, spread)
        local s = ""
        for _, sp in ipairs(d.spreads) do
            local pages = ""
            for k, p in ipairs(sp.pages) do pages = pages .. page(p, sp, k) end
            s = s .. (spread and spread(sp, pages) or "[" .. pages .. "]")
        end
        return s
    end
)";

/// A test with an engine of the newest script version. The documents its scripts opened are
/// closed at the end.
class ScriptTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// An engine of that script version in place of the last one, without its globals.
    void MakeEngine(FormatID version) { fEngine = std::make_unique<LuaEngine>(version); }
    void ExpectRuns(const std::string& source) { ::ExpectRuns(*fEngine, source); }
    void ExpectRuns(LuaEngine& engine, const std::string& source) { ::ExpectRuns(engine, source); }
    /// Runs the statement, whose value the Lua tests see as `result`, and expects `then` to hold
    /// after it (`shown`, a Lua expression, says what there was when it does not), the statement
    /// to be one undo step and `undone` to hold once it is undone; then clears the history.
    void ExpectOneStep(const std::string& statement, const std::string& then, const std::string& shown,
        const std::string& undone);

    std::unique_ptr<LuaEngine> fEngine;
};
