/*
 * Decides a page's side by precedence: a set-up of one page per spread has no sides, a master
 * spread goes by position, and a document spread goes by its binding location or, when that is
 * unset, by position or page number.
 */
#include "module/page/PageSides.h"

#include "host/items/ISpreadBindingLocation.h"
#include "host/utils/IPageStructureUtils.h"

namespace {

bool IsOdd(int32 n)
{
    // Compared with 0, not 1, because the remainder of a negative odd number is -1.
    return n % 2 != 0;
}

} // namespace

int32 PageSideOf(const PageSideFacts& facts, const std::function<LonePageNumbering()>& numbering)
{
    if (facts.pagesPerSpread == 1)
        return kUnsidedPage;
    // The first page of a spread lies before the spine, the last after it.
    const bool rightToLeft = facts.binding == kRightToLeftBinding;
    const int32 leading = rightToLeft ? kRightPage : kLeftPage;
    const int32 trailing = rightToLeft ? kLeftPage : kRightPage;
    const int32 k = facts.indexInSpread;
    const int32 c = facts.pagesInSpread;
    auto byPosition = [&] {
        if (c == 1)
            return int32(kUnsidedPage);
        if (k == 0)
            return leading;
        return k >= c - 1 ? trailing : int32(kUnsidedPage);
    };
    if (facts.masterSpread)
        return byPosition();
    const int32 location = facts.bindingLocation;
    if (location == kBindingLocationUnset) {
        if (c != 1)
            return byPosition();
        // A page alone follows its number: odd pages after the spine, even ones before it.
        const LonePageNumbering n = numbering ? numbering() : LonePageNumbering{};
        if (!n.hasSectionList)
            return kUnsidedPage;
        // documentIndex counts from 0, so the parity flips: index 0 stands for page 1 and goes
        // after the spine.
        if (n.sectionCount == 0)
            return IsOdd(facts.documentIndex) ? leading : trailing;
        return IsOdd(n.pageNumber) ? trailing : leading;
    }
    // With location 1, left-to-right binding puts page 0 left and page 1 right; right-to-left
    // swaps them.
    if (!rightToLeft)
        return location == kBindingLocationAtEnd || k < location ? kLeftPage : kRightPage;
    return location != kBindingLocationAtEnd && location <= k ? kLeftPage : kRightPage;
}
