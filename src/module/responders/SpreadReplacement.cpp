/*
 * Finds the spread that takes over when the current one is deleted. Both functions feed one index
 * search, over the spread list or the master spreads, and return a UID without changing the
 * document.
 */
#include "module/responders/SpreadReplacement.h"

#include "host/masters/IDocMasterSpreads.h"
#include "module/interfaces/ISpreadList.h"

#include <functional>

namespace {
// Forward from just after the current index, then backward from just before it.
UID NearestSurvivor(int32 count, int32 current, const std::function<UID(int32)>& at, const UIDList& deleted)
{
    const int32 start = current < 0 ? 0 : current;
    for (int32 i = start + 1; i < count; ++i)
        if (!deleted.Contains(at(i)))
            return at(i);
    // With five entries, current index 2 and entries 2, 3 and 4 deleted, the loop above finds
    // nothing and this one returns entry 1.
    for (int32 i = start - 1; i >= 0; --i)
        if (!deleted.Contains(at(i)))
            return at(i);
    return kInvalidUID;
}
} // namespace

UID FindReplacementSpread(const ISpreadList& spreads, UID current, const UIDList& deleted)
{
    return NearestSurvivor(
        spreads.CountSpreads(), spreads.FindSpreadIndex(current),
        [&](int32 i) { return spreads.GetSpreadUIDAt(i); }, deleted);
}

UID FindReplacementMasterSpread(
    const IDocMasterSpreads& masters, const ISpreadList& spreads, UID current, const UIDList& deleted)
{
    // Only counts are compared, so deleted must hold masters alone.
    if (masters.CountMasterSpreads() == deleted.Length())
        return spreads.GetSpreadUIDAt(0);
    return NearestSurvivor(
        masters.CountMasterSpreads(), masters.FindMasterSpreadIndex(current),
        [&](int32 i) { return masters.GetNthMasterSpreadUID(i); }, deleted);
}
