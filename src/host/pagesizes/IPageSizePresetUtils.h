#pragma once
// Reading files of custom page sizes, and gathering the page-size lists a menu shows.

#include "host/base/Geometry.h"
#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"
#include "host/om/InterfacePtr.h"

#include <filesystem>
#include <vector>

/// One named page size as a list keeps it: the size and the class of the list's boss.
struct PageSizeEntry {
    VokPageSize size;
    ClassID list = kInvalidClass;
};

class IPageSizePresetUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1644a};
    /// Which lists GetPageSizeLists gathers: those of the Pages panel.
    static constexpr int32 kPagesPanelLists = 0x6101;

    /// Empties names and entries, then fills them from the file through the page-size
    /// reader (kPageSizePresetHandlerBoss). A file that cannot be read or parsed gives none.
    virtual void ReadCustomPageSizes(const std::filesystem::path& file, std::vector<VokString>& names,
        std::vector<PageSizeEntry>& entries) const = 0;
    /// The page-size lists (each the list's IPageSizes, interface 0x503): the built-in ones in
    /// first, the custom ones (kCustomPageSizeListsService) in second, each in provider order.
    virtual void GetPageSizeLists(std::vector<InterfacePtr<IVokUnknown>>& first,
        std::vector<InterfacePtr<IVokUnknown>>& second, int32 which) const = 0;
};
