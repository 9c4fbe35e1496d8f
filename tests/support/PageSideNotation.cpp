/*
 * Turns bracketed text into spreads of a test document and prints the document's spreads back in
 * the same form, so that a test can compare strings. Build works out the page rectangles, has the
 * fixture make each spread and records the new pages in two maps, name to UID and UID to name.
 * Describe names pages through the second map. The bar in the input only places pages about the
 * spine, while the bar in the output comes from the sides the page list gives.
 */
#include "tests/support/PageSideNotation.h"

#include "host/utils/IPageStructureUtils.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/SpreadFixture.h"

#include <cctype>
#include <stdexcept>

std::vector<UID> PageSideNotation::Build(std::string_view text)
{
    std::vector<UID> spreads;
    std::size_t at = 0;
    while ((at = text.find('[', at)) != std::string_view::npos) {
        const std::size_t close = text.find(']', at);
        if (close == std::string_view::npos)
            throw std::invalid_argument("a spread without its closing bracket");
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        const std::size_t bar = inside.find('|');
        std::vector<std::string> names;
        for (char c : inside)
            if (c != '|' && c != ' ')
                names.emplace_back(1, c);
        auto width = [&](const std::string& name) {
            return std::isupper(static_cast<unsigned char>(name[0])) ? fPages.wideWidth : fPages.width;
        };
        // The pages before the bar lie before the spine at x = 0.
        VokReal x = 0;
        // With pages 100 wide, "b|c" has its bar at 1, so x starts at -100: b spans -100 to 0 and
        // c spans 0 to 100. Without a bar x stays 0 and the pages run on from the spine.
        for (std::size_t i = 0; bar != std::string_view::npos && i < names.size() && i < bar; ++i)
            x -= width(names[i]);
        std::vector<VokRect> rects;
        const VokReal half = fPages.height / 2;
        for (const std::string& name : names) {
            const VokReal w = width(name);
            rects.push_back(
                fPages.rightToLeft ? VokRect{-x - w, -half, -x, half} : VokRect{x, -half, x + w, half});
            x += w;
        }
        const UID spread = fFixture.AddSpread(rects);
        InterfacePtr<ISpread> s = fFixture.Spread(spread);
        for (int32 i = 0; i < int32(names.size()); ++i) {
            // A name used again moves to the newer page here, while the map from UID to name keeps
            // both pages.
            fPageOf[names[std::size_t(i)]] = s->GetPageUIDAt(i);
            fNames[s->GetPageUIDAt(i)] = names[std::size_t(i)];
        }
        spreads.push_back(spread);
        at = close + 1;
    }
    return spreads;
}

std::string PageSideNotation::Describe() const
{
    IDataBase* db = fFixture.DataBase();
    InterfacePtr<ISpreadList> spreads(db, fFixture.Document());
    InterfacePtr<IPageList> pageList(db, fFixture.Document());
    std::string out;
    for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(i));
        // The bar stands after the last left-hand page, else before the first right-hand one.
        std::string pages;
        int32 bar = -1;
        for (int32 p = 0; p < spread->CountPages(); ++p) {
            const UID page = spread->GetPageUIDAt(p);
            const int32 side = pageList->GetPageSide(page);
            if (side == kLeftPage)
                bar = p + 1;
            else if (side == kRightPage && bar < 0)
                bar = p;
            const auto named = fNames.find(page);
            pages += named == fNames.end() ? "N" : named->second;
        }
        // Each page adds one character, "N" included, so a page index is also a position in the
        // text: b left and c right give bar 1, and "bc" becomes "b|c".
        if (bar >= 0)
            pages.insert(std::size_t(bar), 1, '|');
        out += (i ? " [" : "[") + pages + "]";
    }
    return out;
}
