/*
 * Answers names and sizes from what the last count loaded: before one, every index is out of range
 * and gives an empty name or the custom size.
 */
#include "module/pagesizes/CPageSizesCustom.h"

#include <algorithm>

int32 CPageSizesCustom::CountPageSizes() const
{
    LoadPageSizes();
    // The shorter length bounds both vectors.
    fCount = int32(std::min(fEntries.size(), fNames.size()));
    return fCount;
}

void CPageSizesCustom::GetPageSizeName(int32 index, VokString& out) const
{
    out.Clear();
    if (index >= 0 && index < fCount)
        out = fNames[std::size_t(index)];
}

void CPageSizesCustom::GetPageSizeAt(VokPageSize& out, int32 index) const
{
    out = index >= 0 && index < fCount ? fEntries[std::size_t(index)].size : kVokPageSizeCustom;
}

void CPageSizesCustom::GetIntentMask(int32, int32& mask) const
{
    mask = IPageSizes::kIntentAll;
}
