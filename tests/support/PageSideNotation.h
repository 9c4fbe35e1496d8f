#pragma once
// Spreads written one bracket each, their pages by name in order, the bar between the left-hand
// and right-hand pages as the page list gives their sides:
// "[|a] [b|c]" is a spread of one right-hand page and a spread of a left and a right page.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class SpreadFixture;

/// The pages that PageSideNotation builds: an uppercase name makes a page of the wide width.
struct NotationPages {
    VokReal width = 100;
    VokReal wideWidth = 100;
    VokReal height = 100;
    /// Pages run right to left from the spine, as in a right-to-left document.
    bool rightToLeft = false;
};

class PageSideNotation {
public:
    using Pages = NotationPages;

    explicit PageSideNotation(SpreadFixture& fixture, const Pages& pages = {})
        : fFixture(fixture)
        , fPages(pages)
    {
    }

    /// Appends the spreads to the document: pages side by side, centred on y = 0, the spine
    /// at x = 0. Answers the new spreads in order.
    std::vector<UID> Build(std::string_view text);
    /// The document's spreads as the page list sees them: the bar after the last left-hand
    /// page, else before the first right-hand one (none when every page is unsided); a page
    /// made after Build prints as "N", a spread without pages as "[]".
    std::string Describe() const;

    UID Page(const std::string& name) const { return fPageOf.at(name); }

private:
    SpreadFixture& fFixture;
    Pages fPages;
    std::map<std::string, UID> fPageOf;
    std::map<UID, std::string> fNames;
};
