#include "tests/support/PageSideNotation.h"

#include "host/utils/IPageStructureUtils.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/SpreadFixture.h"

#include <stdexcept>

namespace {
constexpr VokReal kPageSide = 100;
} // namespace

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
        const int32 beforeSpine = bar == std::string_view::npos ? 0 : int32(bar);
        std::vector<VokRect> rects;
        std::vector<std::string> names;
        for (char c : inside) {
            if (c == '|' || c == ' ')
                continue;
            const VokReal left = (VokReal(rects.size()) - beforeSpine) * kPageSide;
            rects.push_back({left, -kPageSide / 2, left + kPageSide, kPageSide / 2});
            names.emplace_back(1, c);
        }
        const UID spread = fFixture.AddSpread(rects);
        InterfacePtr<ISpread> s = fFixture.Spread(spread);
        for (int32 i = 0; i < int32(names.size()); ++i) {
            fPages[names[std::size_t(i)]] = s->GetPageUIDAt(i);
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
        // Pages in order; the bar stands before the first page that is not a left-hand one.
        std::string pages;
        bool sided = false;
        bool barred = false;
        for (int32 p = 0; p < spread->CountPages(); ++p) {
            const UID page = spread->GetPageUIDAt(p);
            const auto named = fNames.find(page);
            const int32 side = pageList->GetPageSide(page);
            sided = sided || side != kUnsidedPage;
            if (side != kLeftPage && side != kUnsidedPage && !barred) {
                pages += '|';
                barred = true;
            }
            pages += named == fNames.end() ? "N" : named->second;
        }
        if (sided && !barred)
            pages += '|';
        out += (i ? " [" : "[") + pages + "]";
    }
    return out;
}
