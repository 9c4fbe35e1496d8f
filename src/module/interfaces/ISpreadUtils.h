#pragma once
// Stateless helpers for spreads, pages, page sizes and document presets, on the host's
// utility boss (QueryUtils<ISpreadUtils>()).

#include "host/base/Geometry.h"
#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/utils/IPageStructureUtils.h"

#include <memory>
#include <vector>

class IDataBase;
class IGenStlEdtListMgr;
class ISpread;
class ISpreadList;

/// The inside margin of a page whose margins were not available when it was recorded.
inline constexpr VokReal kNoInsideMargin = -1.0;

/// Where a page stood before a change that may turn it from a left-hand into a right-hand
/// page or back.
struct PagePlacement {
    /// The page's side when recorded: kLeftPage, kUnsidedPage or kRightPage.
    int32 side = kUnsidedPage;
    /// The right margin of a left-hand page, the left margin of any other page.
    VokReal insideMargin = kNoInsideMargin;
    UIDRef page;
};

/// The caller's list of records; ReleasePagePlacements empties its entries.
using PagePlacementList = std::vector<std::unique_ptr<PagePlacement>>;

class ISpreadUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x548};

    /// Runs the spread-structure signal for the document of db; nothing for nullptr.
    virtual void SignalSpreadStructure(IDataBase* db) const = 0;
    /// The in rect grown by the four amounts; side kLeftPage puts the inside amount on the
    /// right, any other side on the left.
    virtual void GetOutsetRect(VokRect& out, const VokRect& in, int32 side, const VokReal& top,
        const VokReal& inside, const VokReal& bottom, const VokReal& outside) const = 0;
    /// The document preset list of the workspace (kInvalidUID: the application's), counted;
    /// nullptr when the workspace has none.
    virtual IGenStlEdtListMgr* QueryPresetListManager(const UIDRef& workspace) const = 0;

    /// The named preset size, turned to the orientation of the owner's page-setup
    /// preferences; 0 by 0 when no list has the name or the owner has no such preferences.
    /// The name matches an entry's key, or its translation the entry's translated name.
    virtual void FindPageSizeByName(VokPageSize& out, const UIDRef& owner, const VokString& name) const = 0;

    /// The untranslated name of the first preset of that size in either orientation, else
    /// the key "Custom_2".
    virtual void GetPageSizeName(VokString& out, const VokPageSize& size) const = 0;
    /// The name an alternate layout of that size gets: the size's name with the vertical or
    /// horizontal suffix, unless the name carries the suffix already.
    virtual void GetDefaultLayoutName(VokString& out, const VokPageSize& size) const = 0;
    /// Whether name has the shape of a horizontal or a vertical layout name, and the same name
    /// for the other orientation (otherOrientationName may be nullptr; it is left alone when
    /// neither flag is set).
    virtual void ParseLayoutName(const VokString& name, bool16* isHorizontal, bool16* isVertical,
        VokString* otherOrientationName) const = 0;

    /// The index of the first page after the spread's spine; 0 for one page per spread or a
    /// document without page-setup preferences, the page count when no page follows it.
    virtual int32 ComputeBindingLocation(const ISpread* spread) const = 0;
    /// Appends one size per page, in list order: its width and height with its scales.
    virtual void CollectPageSizes(const UIDList& pages, std::vector<VokPageSize>& out) const = 0;
    /// The document's current spread, or its first spread when the current one is gone;
    /// kInvalidUIDRef without a document.
    virtual void GetCurrentSpreadRef(UIDRef& out, const IVokUnknown* document) const = 0;
};
