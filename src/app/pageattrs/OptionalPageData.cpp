/*
 * Holds one flag behind IOptionalPageData, as a template whose parameter decides whether a change
 * is announced with PreDirty. The stored variant is registered as persistent and the command
 * variant as a plain implementation.
 */
#include "app/pageattrs/PageAttrIDs.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "module/interfaces/IOptionalPageData.h"

namespace {

template <bool kStored> class OptionalPageData final : public CVokUnknown<IOptionalPageData> {
public:
    explicit OptionalPageData(Boss* boss)
        : CVokUnknown<IOptionalPageData>(boss)
    {
    }

    void Set(bool16 optional) override
    {
        if (optional == fOptional)
            return;
        // Comes before the assignment and only for a real change, so setting the same value again
        // does not dirty the page.
        if constexpr (kStored)
            PreDirty();
        fOptional = optional;
    }
    bool16 Get() const override { return fOptional; }

    void ReadWrite(IVokStream* s, ImplementationID) { s->XferBool16(fOptional); }

private:
    bool16 fOptional = kFalse;
};

using StoredOptionalPageData = OptionalPageData<true>;
using CommandOptionalPageData = OptionalPageData<false>;

} // namespace

HOST_PERSIST_IMPLEMENTATION(StoredOptionalPageData, kPersistOptionalPageDataImpl);
HOST_IMPLEMENTATION(CommandOptionalPageData, kOptionalPageDataImpl);
