#pragma once
// The set-up of a document as a whole: page size and orientation, page count and first page
// number, intent, pages per spread and binding, bleed and slug (in points) and pixel scale.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"
#include "module/interfaces/MaxPageSide.h"

#include <sstream>
#include <string>
#include <utility>

/// Whether a bleed or slug side is one a document keeps: 0 to kMaxPageSide (a rounding error
/// beyond either end included); never a value that is not a number.
inline bool IsBleedSide(VokReal side)
{
    return side >= -kRealTolerance && side <= kMaxPageSide + kRealTolerance;
}
inline bool IsBleedBox(const VokRect& box)
{
    return IsBleedSide(box.left) && IsBleedSide(box.top) && IsBleedSide(box.right) && IsBleedSide(box.bottom);
}
/// Why a side is refused, for a script: the value given and the widths to give.
inline std::string BleedSideRefusal(VokReal side)
{
    std::ostringstream text;
    text << side << " pt is " << (side < 0 ? "below 0" : "beyond the widest side, " + MaxPageSideText())
         << "; give a length from 0 to " << MaxPageSideText(true);
    return text.str();
}

class IPageSetupPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x515};

    enum Binding : int32 { kLeftToRight = 0, kRightToLeft = 1 };
    enum Intent : int32 { kPrintIntent = 0, kWebIntent = 1, kOvelIntent = 2 };
    /// The pages per spread of facing pages.
    static constexpr int32 kFacingPagesPerSpread = 2;

    virtual void SetPageSize(const VokPageSize& size) = 0;
    virtual VokPageSize GetPageSize() const = 0;
    /// (horizontal, vertical).
    virtual void SetPixelScale(const std::pair<VokReal, VokReal>& scale) = 0;
    virtual VokReal GetHorizontalPixelScale() const = 0;
    virtual VokReal GetVerticalPixelScale() const = 0;
    /// True when the page is wider than tall.
    virtual void SetWideOrientation(bool16 wide) = 0;
    virtual bool16 GetWideOrientation() const = 0;
    /// A document's count and first number are those of its pages and first section; setting
    /// them there changes nothing.
    virtual void SetPageCount(const int32& count) = 0;
    virtual int32 GetPageCount() const = 0;
    virtual void SetStartPageNumber(const int32& number) = 0;
    virtual int32 GetStartPageNumber() const = 0;
    virtual void SetIntent(const int32& intent) = 0;
    virtual int32 GetIntent() const = 0;
    /// kFacingPagesPerSpread means facing pages; 0 or less keeps the value.
    virtual void SetPagesPerSpread(const int32& count) = 0;
    virtual int32 GetPagesPerSpread() const = 0;
    virtual void SetSpreadOption(bool16 option) = 0;
    virtual bool16 GetSpreadOption() const = 0;
    /// A value other than 0 and 1 becomes the locale's binding.
    virtual void SetBinding(const int32& binding) = 0;
    virtual int32 GetBinding() const = 0;
    virtual void SetBindingOption(bool16 option) = 0;
    virtual bool16 GetBindingOption() const = 0;
    /// Distances beyond the page edges: left (inside in facing spreads), top, right, bottom.
    /// A bleed or slug with a side that IsBleedSide refuses is not stored.
    virtual void SetBleed(const VokRect& bleed) = 0;
    virtual VokRect GetBleed() const = 0;
    virtual void SetUniformBleed(bool16 uniform) = 0;
    virtual bool16 GetUniformBleed() const = 0;
    virtual void SetSlug(const VokRect& slug) = 0;
    virtual VokRect GetSlug() const = 0;
    virtual void SetUniformSlug(bool16 uniform) = 0;
    virtual bool16 GetUniformSlug() const = 0;
};

/// The locale's binding, which new preferences start with and a binding other than 0 and 1
/// becomes.
int32 LocaleDefaultBinding();
