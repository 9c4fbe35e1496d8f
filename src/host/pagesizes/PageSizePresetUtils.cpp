// Reading the user's page-size files through the page-size reader, and gathering the lists.

#include "host/pagesizes/IPageSizePresetUtils.h"

#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/pagesizes/IPageSizeData.h"
#include "host/pagesizes/PageSizeIDs.h"
#include "host/services/IServiceLookup.h"
#include "host/xml/SAXParser.h"

#include <algorithm>

namespace {

class PageSizePresetUtils final : public CVokUnknown<IPageSizePresetUtils> {
public:
    using CVokUnknown::CVokUnknown;

    void ReadCustomPageSizes(const std::filesystem::path& file, std::vector<VokString>& names,
        std::vector<PageSizeEntry>& entries) const override
    {
        names.clear();
        entries.clear();
        InterfacePtr<ISAXContentHandler> handler(static_cast<ISAXContentHandler*>(
            CreateObject(kPageSizePresetHandlerBoss, ISAXContentHandler::kIID)));
        InterfacePtr<IStringListData> readNames(handler);
        InterfacePtr<IPageSizeList> readSizes(handler);
        if (!handler || !readNames || !readSizes)
            return;
        std::string error;
        if (!SAXParser::ParseFile(file, *handler, error))
            return;
        const std::vector<VokString>& n = readNames->GetStringList();
        const std::vector<VokPageSize>& s = readSizes->GetPageSizes();
        for (std::size_t i = 0; i < std::min(n.size(), s.size()); ++i) {
            names.push_back(n[i]);
            entries.push_back({s[i], kInvalidClass});
        }
    }

    void GetPageSizeLists(std::vector<InterfacePtr<IVokUnknown>>& first,
        std::vector<InterfacePtr<IVokUnknown>>& second, int32) const override
    {
        second = QueryServiceProviders<IVokUnknown>(kCustomPageSizeListsService, IID_IPAGESIZES);
        first.clear();
        for (InterfacePtr<IVokUnknown>& list :
            QueryServiceProviders<IVokUnknown>(kPageSizeListsService, IID_IPAGESIZES)) {
            const bool custom = std::any_of(second.begin(), second.end(),
                [&](const InterfacePtr<IVokUnknown>& c) { return c.get() == list.get(); });
            if (!custom)
                first.push_back(std::move(list));
        }
    }
};

} // namespace

HOST_IMPLEMENTATION(PageSizePresetUtils, kPageSizePresetUtilsImpl);
