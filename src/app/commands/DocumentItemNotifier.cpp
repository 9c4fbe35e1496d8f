#include "app/commands/CommandImplIDs.h"
#include "host/items/geometry/IGeometry.h"
#include "host/m2m/M2M.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/subject/IDocumentItemNotifier.h"

namespace {

class DocumentItemNotifier final : public CVokUnknown<IDocumentItemNotifier> {
public:
    explicit DocumentItemNotifier(Boss* boss)
        : CVokUnknown<IDocumentItemNotifier>(boss)
    {
    }

    void NoteItem(const UIDRef& item, M2MMessageID id) override
    {
        if (item.ExistsInDB())
            M2M::Send(item, id);
    }
    void NoteObject(const IVokUnknown* object, M2MMessageID id) override
    {
        if (const Boss* boss = ::GetBoss(object))
            M2M::Send(*boss, id);
    }
    void NoteResized(const UIDRef& item) override { NoteItem(item, MessageOfInterface(IGeometry::kIID)); }
};

} // namespace

HOST_IMPLEMENTATION(DocumentItemNotifier, kDocumentItemNotifierImpl);
