// What a spread is linked to, and whether a document links its spreads at all.
#include "app/duplication/DuplicationIDs.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/CPersistUIDRefData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/ISpreadLinkUtils.h"

namespace {

class SpreadLinkData final : public CPersistUIDRefData {
public:
    explicit SpreadLinkData(Boss* boss)
        : CPersistUIDRefData(boss)
    {
    }
};

class SpreadLinkUtils final : public CVokUnknown<ISpreadLinkUtils> {
public:
    explicit SpreadLinkUtils(Boss* boss)
        : CVokUnknown<ISpreadLinkUtils>(boss)
    {
    }

    bool16 GetDocumentFlag(const IDocumentNode* document) const override
    {
        InterfacePtr<IBoolData> flag(document, IID_IDOCUMENTLINKFLAG);
        return flag && flag->Get() ? kTrue : kFalse;
    }

    void SetDocumentFlag(IDocumentNode* document, bool16 linked) const override
    {
        if (InterfacePtr<IBoolData> flag{document, IID_IDOCUMENTLINKFLAG})
            flag->Set(linked ? kTrue : kFalse);
    }

    UIDRef GetLinkedObject(const UIDRef& spread, bool16 followChain) const override
    {
        IDataBase* db = spread.GetDataBase();
        UID linked = LinkOf({db, spread.GetUID()});
        // A chain of links ends where a link is missing; a loop ends where it started.
        for (int32 step = 0; followChain && linked != kInvalidUID && step < kMaxLinkChain; ++step) {
            const UID next = LinkOf({db, linked});
            if (next == kInvalidUID || next == spread.GetUID())
                break;
            linked = next;
        }
        return {db, linked};
    }

    void SetLinkedObject(const UIDRef& spread, const UIDRef& object) const override
    {
        InterfacePtr<IPersistUIDData> link(spread, IID_ISPREADLINKDATA);
        if (!link || (object.GetUID() != kInvalidUID && object.GetDataBase() != spread.GetDataBase()))
            return;
        link->SetUID(object.GetUID());
    }

private:
    static constexpr int32 kMaxLinkChain = 256;

    static UID LinkOf(const UIDRef& spread)
    {
        InterfacePtr<IPersistUIDData> link(spread, IID_ISPREADLINKDATA);
        return link ? link->GetUID() : kInvalidUID;
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(SpreadLinkData, kSpreadLinkDataImpl);
HOST_IMPLEMENTATION(SpreadLinkUtils, kSpreadLinkUtilsImpl);
