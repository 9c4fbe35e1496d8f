/*
 * Holds the request that the spread insertion commands read, with its own copies of the optional
 * lists, so that a caller's vectors need not outlive the call to Set. An absent list and an empty
 * one stay different all the way from Set to the getters.
 */
#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <optional>

namespace {
// Null becomes an empty optional, while a vector without elements is kept as a present list. The
// insert command depends on this: no spread transforms means a neighbour's scale, an empty list
// means no scaling.
template <class T> std::optional<std::vector<T>> CopyOf(const std::vector<T>* v)
{
    return v ? std::optional<std::vector<T>>(*v) : std::nullopt;
}
// The pointer leads into the optional itself, so it holds only until the next Set or the end of
// this object.
template <class T> const std::vector<T>* Held(const std::optional<std::vector<T>>& v)
{
    return v ? &*v : nullptr;
}
} // namespace

class NewSpreadCmdData final : public CVokUnknown<INewSpreadCmdData> {
public:
    explicit NewSpreadCmdData(Boss* boss)
        : CVokUnknown<INewSpreadCmdData>(boss)
    {
    }

    const UIDRef& GetSpreadList() const override { return fSpreadList; }
    int32 GetSpreadCount() const override { return fSpreadCount; }
    int32 GetPosition() const override { return fPosition; }
    int32 GetPagesPerSpread() const override { return fPagesPerSpread; }
    const std::vector<VokRect>* GetPageBounds() const override { return Held(fPageBounds); }
    const std::vector<VokMatrix>* GetPageTransforms() const override { return Held(fPageTransforms); }
    VokPageSize GetPageSize() const override { return fPageSize; }
    const std::vector<VokMatrix>* GetSpreadTransforms() const override { return Held(fSpreadTransforms); }
    uint32 GetOption() const override { return fOption; }

    // Replaces every field at once; a null list drops the one held before. Nothing is checked
    // here, as CheckNewSpreadRequest does that when a command runs.
    void Set(const UIDRef& spreadList, int32 spreadCount, int32 position, uint32 option, int32 pagesPerSpread,
        const std::vector<VokRect>* pageBounds, const std::vector<VokMatrix>* pageTransforms,
        const std::vector<VokMatrix>* spreadTransforms, const VokPageSize& pageSize) override
    {
        fSpreadList = spreadList;
        fSpreadCount = spreadCount;
        fPosition = position;
        fOption = option;
        fPagesPerSpread = pagesPerSpread;
        fPageBounds = CopyOf(pageBounds);
        fPageTransforms = CopyOf(pageTransforms);
        fSpreadTransforms = CopyOf(spreadTransforms);
        fPageSize = pageSize;
    }

private:
    UIDRef fSpreadList;
    int32 fSpreadCount = 0;
    // Runs from 0 to the number of spreads, or is -1 for the end.
    int32 fPosition = 0;
    // -1 takes the number from the document's page setup, 0 asks for spreads without pages.
    int32 fPagesPerSpread = -1;
    std::optional<std::vector<VokRect>> fPageBounds;
    std::optional<std::vector<VokMatrix>> fPageTransforms;
    std::optional<std::vector<VokMatrix>> fSpreadTransforms;
    uint32 fOption = 0;
    VokPageSize fPageSize = kVokPageSizeDefault;
};

REGISTER_IMPLEMENTATION(NewSpreadCmdData, kNewSpreadCmdDataImpl);
