#pragma once
// A page-size list over entries loaded on demand: every count loads them again, so that a
// list always answers what its source holds now. Subclasses say how to load.

#include "host/om/CVokUnknown.h"
#include "host/pagesizes/IPageSizePresetUtils.h"
#include "module/interfaces/IPageSizes.h"

#include <vector>

class CPageSizesCustom : public CVokUnknown<IPageSizes> {
public:
    explicit CPageSizesCustom(Boss* boss)
        : CVokUnknown<IPageSizes>(boss)
    {
    }

    int32 CountPageSizes() const override;
    void GetPageSizeName(int32 index, VokString& out) const override;
    void GetPageSizeAt(VokPageSize& out, int32 index) const override;
    /// Every entry suits every intent.
    void GetIntentMask(int32 index, int32& mask) const override;
    virtual ~CPageSizesCustom() = default;

protected:
    /// Fills fEntries and fNames, parallel, from the list's source.
    virtual void LoadPageSizes() const = 0;

    mutable std::vector<PageSizeEntry> fEntries;
    mutable std::vector<VokString> fNames;
    mutable int32 fCount = 0;
};
