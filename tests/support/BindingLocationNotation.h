#pragma once
// Spreads written one bracket each, pages as letters, the bar at the stored binding location:
//     "[|a] [b|c] [d]"
// A bracket without a bar has no binding location of its own. An uppercase letter is a page
// wider than the others; a bracket followed by '*' is an island spread.

#include "host/db/UIDRef.h"

#include <map>
#include <string>

class SpreadFixture;

/// The letter of each page built from a notation.
class PageNames {
public:
    void Add(UID page, char name) { fNames[page] = name; }
    char Of(UID page) const
    {
        auto it = fNames.find(page);
        return it == fNames.end() ? '?' : it->second;
    }
    UID Page(char name) const;

private:
    std::map<UID, char> fNames;
};

/// The width of a lowercase page; uppercase pages are half as wide again.
inline constexpr VokReal kNotationPageWidth = 600;
inline constexpr VokReal kNotationPageHeight = 800;

/// Appends the spreads to the fixture's document and makes the lowercase page size the
/// document's page size. The pages before the bar lie left of the
/// spread's origin, those after it to the right; without a bar they start at the origin.
PageNames BuildSpreads(SpreadFixture& doc, const std::string& notation);

/// The document's spreads in the same notation: the bar at each spread's stored binding
/// location (after the last page for "at end"), '*' after island spreads.
std::string DescribeSpreads(IDataBase* db, const PageNames& names);
