/*
 * Turns bracket notation into spreads of a document and a document's spreads back into notation,
 * so that a test can state its layout before and after a change as two strings. BuildSpreads adds
 * the pages and returns their letters by UID; DescribeSpreads needs those letters to name the
 * pages it finds and writes '?' for a page made since. Both treat the bar as the count of pages
 * before it.
 */
#include "tests/support/BindingLocationNotation.h"

#include "host/document/IDocumentNode.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/SpreadFixture.h"

#include <cctype>
#include <stdexcept>
#include <vector>

UID PageNames::Page(char name) const
{
    // The walk is in UID order, so of several pages with one letter the lowest UID is returned.
    for (const auto& [page, letter] : fNames)
        if (letter == name)
            return page;
    return kInvalidUID;
}

PageNames BuildSpreads(SpreadFixture& doc, const std::string& notation)
{
    // The lowercase pages are of the document's page size, as a made document's pages are, so
    // that a change of that size reaches them.
    InterfacePtr<IDocumentNode> node(QueryDocumentNode(doc.DataBase()));
    if (InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get()); setup) {
        setup->SetPageSize(VokPageSize(kNotationPageWidth, kNotationPageHeight));
        setup->SetWideOrientation(kFalse);
    }
    PageNames names;
    std::size_t i = 0;
    while (i < notation.size()) {
        if (notation[i] == ' ') {
            ++i;
            continue;
        }
        // A malformed bracket throws only when it is reached, so the spreads before it have
        // already been added.
        if (notation[i] != '[')
            throw std::invalid_argument("spread notation: expected '[' in " + notation);
        const std::size_t close = notation.find(']', i);
        if (close == std::string::npos)
            throw std::invalid_argument("spread notation: unclosed bracket in " + notation);
        const std::string inside = notation.substr(i + 1, close - i - 1);
        i = close + 1;
        const bool island = i < notation.size() && notation[i] == '*';
        if (island)
            ++i;

        // No page letter precedes the bar except those left of it, so its index is also the
        // binding location: 2 for "[aB|c]".
        const std::size_t bar = inside.find('|');
        std::string letters;
        for (char c : inside)
            if (c != '|')
                letters += c;
        auto width = [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) ? kNotationPageWidth * 1.5
                                                               : kNotationPageWidth;
        };
        // Starts at minus the width of the pages before the bar, so that the bar falls on x = 0.
        // For "[aB|c]" x starts at -1500: a spans -1500 to -900, B -900 to 0 and c 0 to 600.
        VokReal x = 0;
        for (std::size_t p = 0; bar != std::string::npos && p < bar; ++p)
            x -= width(letters[p]);

        const UID spread = doc.AddSpread({});
        for (char c : letters) {
            names.Add(doc.AddPage(spread, {x, 0, x + width(c), kNotationPageHeight}), c);
            x += width(c);
        }
        InterfacePtr<ISpreadBindingLocation> location(doc.DataBase(), spread);
        // "[|a]" stores 0, which is not the same as the unset location of "[a]".
        location->Set(bar == std::string::npos ? kBindingLocationUnset : int32(bar));
        if (island)
            InterfacePtr<IIslandSpreadData>(doc.DataBase(), spread)->Set(kTrue);
    }
    return names;
}

std::string DescribeSpreads(IDataBase* db, const PageNames& names)
{
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    std::string out;
    for (int32 s = 0; s < spreads->CountSpreads(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(s));
        InterfacePtr<ISpreadBindingLocation> location(db, spreads->GetSpreadUIDAt(s));
        InterfacePtr<IIslandSpreadData> island(db, spreads->GetSpreadUIDAt(s));
        const int32 pages = spread->CountPages();
        int32 bar = location ? location->Get() : kBindingLocationUnset;
        if (bar == kBindingLocationAtEnd)
            bar = pages;
        out += out.empty() ? "[" : " [";
        for (int32 p = 0; p < pages; ++p) {
            if (p == bar)
                out += '|';
            out += names.Of(spread->GetPageUIDAt(p));
        }
        // The loop stops before p reaches the page count, so a bar after the last page is written
        // here; an empty spread with location 0 gives "[|]".
        if (bar == pages)
            out += '|';
        out += ']';
        if (island && island->Get())
            out += '*';
    }
    return out;
}
