/*
 * Stores four margin widths for an object and hands them out either as plain widths or as a
 * rectangle fitted to the side of the spread the page lies on. The base implementation answers
 * from its own stored values. The page implementation first asks whether a master page should
 * answer instead, and falls back to the base when the page overrides its master or ends its own
 * chain. A separate data object carries requested widths and the override flag for a command,
 * without checking them.
 */
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/MaxPageSide.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/ids/PageAttributeIDs.h"
#include "module/page/MasterPage.h"
#include "module/page/PageDefaults.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

namespace {
// A new width for a stored one: kMarginUnchanged keeps it, and one that is negative, beyond
// kMaxPageSide or not a number becomes 0.
VokReal MarginWidth(VokReal stored, VokReal asked)
{
    // This test comes before the range check, so the marker keeps the stored width whatever its
    // own value is.
    if (RealEqual(asked, kMarginUnchanged))
        return stored;
    // Comparisons with NaN are false, so without the isfinite test a NaN would pass as a valid
    // width. A value just outside the range but within kRealTolerance is kept as it is, not
    // clamped.
    return !std::isfinite(asked) || asked < -kRealTolerance || asked > kMaxPageSide + kRealTolerance ? 0.0
                                                                                                     : asked;
}
} // namespace

/// The margins of an object, as for a right-hand page, stored as IMargins.h describes.
class CMargins : public CVokUnknown<IMargins> {
public:
    explicit CMargins(Boss* boss)
        : CVokUnknown<IMargins>(boss)
        , fMargins(DocumentMarginDefaults(boss->GetDataBase()))
    {
    }

    void SetMarginValues(
        const VokReal left, const VokReal top, const VokReal right, const VokReal bottom) override
    {
        // The object is marked before its fields change, and this happens even if all four widths
        // turn out the same.
        PreDirty();
        // The braces read the old widths before the assignment replaces them, so one side can
        // change while kMarginUnchanged keeps the other three.
        fMargins = {MarginWidth(fMargins.left, left), MarginWidth(fMargins.top, top),
            MarginWidth(fMargins.right, right), MarginWidth(fMargins.bottom, bottom)};
    }

    // The flag has no effect at this level; only the page class follows a master. A null pointer
    // skips that side.
    void GetMarginValues(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom, bool16) const override
    {
        if (left)
            *left = fMargins.left;
        if (top)
            *top = fMargins.top;
        if (right)
            *right = fMargins.right;
        if (bottom)
            *bottom = fMargins.bottom;
    }

    // Without a database or a page list the rectangle stays in right-hand order.
    void GetMarginRectForSide(VokRect* out, bool16) const override
    {
        if (!out)
            return;
        *out = fMargins;
        IDataBase* db = ::GetDataBase(this);
        if (!db)
            return;
        InterfacePtr<IPageList> pages(db, db->GetRootUID());
        // Stored widths of 36 left and 54 right come out as 54 left and 36 right on a left-hand
        // page. Only the copy is swapped.
        if (pages && pages->GetPageSide(::GetUID(this)) == kLeftPage)
            std::swap(out->left, out->right);
    }

    bool16 GetOverridesMaster() const override { return fOverridesMaster; }
    void SetOverridesMaster(bool16 overrides) override
    {
        // Setting the same value again must not mark the object as changed.
        if (overrides == fOverridesMaster)
            return;
        PreDirty();
        fOverridesMaster = overrides;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        // The stream fills a copy, so a failed read leaves the widths held before. When writing,
        // the copy simply carries the current ones.
        VokRect margins = fMargins;
        s->XferRect(margins);
        s->XferBool16(fOverridesMaster);
        // A file gives only the widths that the setter keeps: 0 to kMaxPageSide.
        for (VokReal m : {margins.left, margins.top, margins.right, margins.bottom})
            if (s->IsReading() && !(m >= -kRealTolerance && m <= kMaxPageSide + kRealTolerance))
                s->Fail();
        if (!s->Failed())
            fMargins = margins;
    }

private:
    VokRect fMargins;
    // A new object starts out following its master.
    bool16 fOverridesMaster = kFalse;
};

REGISTER_PERSIST_IMPLEMENTATION(CMargins, kCMarginsImpl);

/// The margins of a page, which shows its master page's margins unless it overrides them.
class PageMargins final : public CMargins {
public:
    using CMargins::CMargins;

    void GetMarginValues(
        VokReal* left, VokReal* top, VokReal* right, VokReal* bottom, bool16 followMaster) const override
    {
        // MasterOwner has already walked to the end of the chain, so kFalse makes the owner answer
        // from its own widths.
        if (auto master = MasterOwner(followMaster))
            master->GetMarginValues(left, top, right, bottom, kFalse);
        else
            CMargins::GetMarginValues(left, top, right, bottom, kFalse);
    }

    // The master page's rectangle is for its own side.
    void GetMarginRectForSide(VokRect* out, bool16 followMaster) const override
    {
        if (auto master = MasterOwner(followMaster))
            master->GetMarginRectForSide(out, kFalse);
        else
            CMargins::GetMarginRectForSide(out, kFalse);
    }

private:
    // The margins at the end of the page's master chain; empty when that is this page.
    InterfacePtr<IMargins> MasterOwner(bool16 followMaster) const
    {
        if (!followMaster || GetOverridesMaster())
            return {};
        InterfacePtr<IMargins> owner = FollowMasterChain<IMargins>(this);
        return owner.get() == this ? InterfacePtr<IMargins>() : owner;
    }
};

REGISTER_PERSIST_IMPLEMENTATION(PageMargins, kPageMarginsImpl);

class PageMarginsCmdData final : public CVokUnknown<IPageMarginsCmdData> {
public:
    explicit PageMarginsCmdData(Boss* boss)
        : CVokUnknown<IPageMarginsCmdData>(boss)
    {
    }

    void Set(const VokReal left, const VokReal top, const VokReal right, const VokReal bottom,
        bool16 overridesMaster) override
    {
        // The values are kept raw, so kMarginUnchanged survives here and gets its meaning only in
        // SetMarginValues.
        fMargins = {left, top, right, bottom};
        fOverridesMaster = overridesMaster;
    }
    void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const override
    {
        if (left)
            *left = fMargins.left;
        if (top)
            *top = fMargins.top;
        if (right)
            *right = fMargins.right;
        if (bottom)
            *bottom = fMargins.bottom;
    }
    bool16 GetOverridesMaster() const override { return fOverridesMaster; }

private:
    VokRect fMargins = kDefaultPageMargins;
    // Unlike the stored flag of a page, this one starts as kTrue.
    bool16 fOverridesMaster = kTrue;
};

REGISTER_IMPLEMENTATION(PageMarginsCmdData, kPageMarginsCmdDataImpl);
