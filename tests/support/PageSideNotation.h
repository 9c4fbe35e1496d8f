#pragma once
// Spreads written one bracket each, their pages by name in order, the bar between the left-hand
// and right-hand pages as the page list gives their sides:
// "[|a] [b|c]" is a spread of one right-hand page and a spread of a left and a right page.

#include "host/db/UIDRef.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class SpreadFixture;

class PageSideNotation {
public:
    explicit PageSideNotation(SpreadFixture& fixture)
        : fFixture(fixture)
    {
    }

    /// Appends the spreads to the document: pages of 100 x 100 points side by side, the spine
    /// at x = 0. Answers the new spreads in order.
    std::vector<UID> Build(std::string_view text);
    /// The document's spreads as the page list sees them: sides decide where the bar goes
    /// (none when every page is unsided), a page made after Build prints as "N", a spread
    /// without pages as "[]".
    std::string Describe() const;

    UID Page(const std::string& name) const { return fPages.at(name); }

private:
    SpreadFixture& fFixture;
    std::map<std::string, UID> fPages;
    std::map<UID, std::string> fNames;
};
