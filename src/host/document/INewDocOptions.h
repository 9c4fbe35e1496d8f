/*
 * Holds a new document's settings as one struct and offers typed setters and getters over it. Two
 * virtual calls carry everything: the getters read from GetValues, and the single setters copy the
 * current values, alter the copy and hand the whole struct to SetValues. However small a change
 * is, the implementation receives it as a complete set.
 */
#pragma once
// What a new document is made with: its page set-up, its first spread's margins and columns,
// and whether another party builds its spreads.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

#include <utility>

/// The options as one value; a new object holds these defaults.
struct NewDocOptionValues {
    VokPageSize pageSize{612.0, 792.0};
    bool16 wideOrientation = kFalse;
    int32 pageCount = 1;
    int32 pagesPerSpread = 2;
    int32 startPageNumber = 1;
    int32 binding = 0;
    bool16 bindingOption = kFalse;
    VokRect bleed{0, 0, 0, 0};
    // Kept apart from the four sides: setting this flag does not make them equal, and unequal
    // sides do not clear it. The slug and its flag work the same way.
    bool16 uniformBleed = kTrue;
    VokRect slug{0, 0, 0, 0};
    bool16 uniformSlug = kFalse;
    int32 intent = 0;
    VokReal horizontalPixelScale = 1.0;
    VokReal verticalPixelScale = 1.0;
    /// left, top, right, bottom.
    VokRect margins{36.0, 36.0, 36.0, 36.0};
    int32 columnCount = 1;
    VokReal columnGutter = 12.0;
    /// 0 columns side by side, 1 columns stacked.
    int32 columnDirection = 0;
    bool16 marginGuidesShown = kTrue;
    bool16 masterTextFrame = kFalse;
    // Has a getter below but no setter of its own, so it is changed through SetValues.
    bool16 skipInitialSpread = kFalse;
};

// The single setters and getters are not virtual. An implementation that must react to a change
// does so in SetValues, where all of them arrive.
class INewDocOptions : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xe16};

    // Replaces all the settings at once; to change a few and keep the rest, start from a copy of
    // GetValues.
    virtual void SetValues(const NewDocOptionValues& values) = 0;
    virtual const NewDocOptionValues& GetValues() const = 0;

    // One setting at a time; each stores its argument unchanged.
    void SetMargins(VokReal left, VokReal top, VokReal right, VokReal bottom)
    {
        // The arguments fill the rectangle in the order left, top, right, bottom. It holds four
        // distances, not a box: 36, 36, 36, 36 is a margin of 36 on each side, not an empty
        // rectangle.
        Change([&](NewDocOptionValues& o) { o.margins = {left, top, right, bottom}; });
    }
    void SetMarginGuidesShown(bool16 shown)
    {
        Change([&](NewDocOptionValues& o) { o.marginGuidesShown = shown; });
    }
    void SetColumns(int32 count, VokReal gutter, int32 direction)
    {
        // The three fields change in one SetValues call, so the implementation never receives the
        // new count with the old gutter or direction.
        Change([&](NewDocOptionValues& o) {
            o.columnCount = count;
            o.columnGutter = gutter;
            o.columnDirection = direction;
        });
    }
    void SetMasterTextFrame(bool16 on)
    {
        Change([&](NewDocOptionValues& o) { o.masterTextFrame = on; });
    }
    void SetPageSize(const VokPageSize& size)
    {
        Change([&](NewDocOptionValues& o) { o.pageSize = size; });
    }
    /// (horizontal, vertical).
    void SetPixelScale(const std::pair<VokReal, VokReal>& scale)
    {
        // With {2.0, 1.0} the horizontal scale becomes 2.0 and the vertical one 1.0, both in the
        // same SetValues call.
        Change([&](NewDocOptionValues& o) {
            o.horizontalPixelScale = scale.first;
            o.verticalPixelScale = scale.second;
        });
    }
    void SetWideOrientation(bool16 wide)
    {
        // Sets the flag alone and does not swap the sides of the page: a size of {612.0, 792.0} is
        // still stored that way afterwards.
        Change([&](NewDocOptionValues& o) { o.wideOrientation = wide; });
    }
    void SetPageCount(int32 count)
    {
        Change([&](NewDocOptionValues& o) { o.pageCount = count; });
    }
    void SetPagesPerSpread(int32 count)
    {
        Change([&](NewDocOptionValues& o) { o.pagesPerSpread = count; });
    }
    void SetBinding(int32 binding)
    {
        Change([&](NewDocOptionValues& o) { o.binding = binding; });
    }
    void SetBindingOption(bool16 option)
    {
        Change([&](NewDocOptionValues& o) { o.bindingOption = option; });
    }
    void SetBleed(const VokRect& bleed)
    {
        Change([&](NewDocOptionValues& o) { o.bleed = bleed; });
    }
    void SetUniformBleed(bool16 uniform)
    {
        Change([&](NewDocOptionValues& o) { o.uniformBleed = uniform; });
    }
    void SetSlug(const VokRect& slug)
    {
        Change([&](NewDocOptionValues& o) { o.slug = slug; });
    }
    void SetUniformSlug(bool16 uniform)
    {
        Change([&](NewDocOptionValues& o) { o.uniformSlug = uniform; });
    }
    void SetStartPageNumber(int32 number)
    {
        Change([&](NewDocOptionValues& o) { o.startPageNumber = number; });
    }
    void SetIntent(int32 intent)
    {
        Change([&](NewDocOptionValues& o) { o.intent = intent; });
    }

    VokPageSize GetPageSize() const { return GetValues().pageSize; }
    bool16 GetWideOrientation() const { return GetValues().wideOrientation; }
    int32 GetPageCount() const { return GetValues().pageCount; }
    int32 GetPagesPerSpread() const { return GetValues().pagesPerSpread; }
    int32 GetStartPageNumber() const { return GetValues().startPageNumber; }
    int32 GetBinding() const { return GetValues().binding; }
    bool16 GetBindingOption() const { return GetValues().bindingOption; }
    VokRect GetBleed() const { return GetValues().bleed; }
    bool16 GetUniformBleed() const { return GetValues().uniformBleed; }
    VokRect GetSlug() const { return GetValues().slug; }
    bool16 GetUniformSlug() const { return GetValues().uniformSlug; }
    int32 GetIntent() const { return GetValues().intent; }
    VokReal GetHorizontalPixelScale() const { return GetValues().horizontalPixelScale; }
    VokReal GetVerticalPixelScale() const { return GetValues().verticalPixelScale; }
    // A null pointer skips its side, so a caller that needs just the top margin passes nullptr for
    // the other three.
    void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const
    {
        const VokRect& m = GetValues().margins;
        if (left)
            *left = m.left;
        if (top)
            *top = m.top;
        if (right)
            *right = m.right;
        if (bottom)
            *bottom = m.bottom;
    }
    int32 GetColumnCount() const { return GetValues().columnCount; }
    void GetColumnGutter(VokReal& out) const { out = GetValues().columnGutter; }
    int32 GetColumnDirection() const { return GetValues().columnDirection; }
    bool16 GetMarginGuidesShown() const { return GetValues().marginGuidesShown; }
    bool16 GetMasterTextFrame() const { return GetValues().masterTextFrame; }
    bool16 GetSkipInitialSpread() const { return GetValues().skipInitialSpread; }

private:
    template <class F> void Change(F&& change)
    {
        // A copy is needed because GetValues answers a const reference. On the defaults,
        // SetBinding(1) therefore passes SetValues a struct with binding 1, pageCount still 1 and
        // pagesPerSpread still 2. Two setters in a row make two SetValues calls.
        NewDocOptionValues values = GetValues();
        change(values);
        SetValues(values);
    }
};
