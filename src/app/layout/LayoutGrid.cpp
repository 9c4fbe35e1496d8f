// The layout grid holds its values; nothing here draws it or lays text on it.

#include "app/layout/LayoutAssignmentIDs.h"
#include "host/db/IVokStream.h"
#include "host/layout/ILayoutGrid.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

namespace {

/// A cell of 12 points until set.
constexpr VokReal kDefaultGridValue = 12.0;

class LayoutGridPrefs final : public CVokUnknown<ILayoutGridPrefs> {
public:
    explicit LayoutGridPrefs(Boss* boss)
        : CVokUnknown<ILayoutGridPrefs>(boss)
    {
    }
    VokReal GetGridValue() const override { return fValue; }
    void SetGridValue(VokReal value) override
    {
        if (value == fValue)
            return;
        PreDirty();
        fValue = value;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferReal(fValue); }

private:
    VokReal fValue = kDefaultGridValue;
};

class LayoutGridData final : public CVokUnknown<ILayoutGridData> {
public:
    explicit LayoutGridData(Boss* boss)
        : CVokUnknown<ILayoutGridData>(boss)
    {
    }
    VokReal GetGridValue() const override { return fValue; }
    void SetGridValue(VokReal value) override
    {
        if (value == fValue)
            return;
        PreDirty();
        fValue = value;
    }
    bool16 GetGridFlag() const override { return fFlag; }
    void SetGridFlag(bool16 flag) override
    {
        if (flag == fFlag)
            return;
        PreDirty();
        fFlag = flag;
    }
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferReal(fValue);
        s->XferBool16(fFlag);
    }

private:
    VokReal fValue = kDefaultGridValue;
    bool16 fFlag = kFalse;
};

class PageLayoutGrid final : public CVokUnknown<IPageLayoutGrid> {
public:
    explicit PageLayoutGrid(Boss* boss)
        : CVokUnknown<IPageLayoutGrid>(boss)
    {
    }
    void ApplyGridPrefs(const ILayoutGridPrefs* prefs, bool16 replace) override
    {
        InterfacePtr<ILayoutGridData> data(this, ILayoutGridData::kIID);
        if (!prefs || !data || (!replace && data->GetGridFlag()))
            return;
        data->SetGridValue(prefs->GetGridValue());
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(LayoutGridPrefs, kLayoutGridPrefsImpl);
HOST_PERSIST_IMPLEMENTATION(LayoutGridData, kLayoutGridDataImpl);
HOST_IMPLEMENTATION(PageLayoutGrid, kPageLayoutGridImpl);
