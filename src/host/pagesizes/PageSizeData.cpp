// The name and intent lists a page-size reader fills.

#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/pagesizes/IPageSizeData.h"
#include "host/pagesizes/PageSizeIDs.h"

namespace {

class StringListData final : public CVokUnknown<IStringListData> {
public:
    using CVokUnknown::CVokUnknown;
    void SetStringList(const std::vector<VokString>& list) override { fList = list; }
    const std::vector<VokString>& GetStringList() const override { return fList; }

private:
    std::vector<VokString> fList;
};

class PageSizeIntentData final : public CVokUnknown<IPageSizeIntentData> {
public:
    using CVokUnknown::CVokUnknown;
    void AddIntent(int32 intent) override { fIntents.push_back(intent); }
    const std::vector<int32>& GetIntents() const override { return fIntents; }
    void Clear() override { fIntents.clear(); }

private:
    std::vector<int32> fIntents;
};

} // namespace

HOST_IMPLEMENTATION(StringListData, kStringListDataImpl);
HOST_IMPLEMENTATION(PageSizeIntentData, kPageSizeIntentDataImpl);
