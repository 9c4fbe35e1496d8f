/*
 * Registers the content holder, a boss-bound object that adds nothing to IContentHolder, so its
 * presence alone is what it offers.
 */
#include "app/items/ContentHolder.h"

#include "host/items/IContentHolder.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class ContentHolder final : public CVokUnknown<IContentHolder> {
public:
    explicit ContentHolder(Boss* boss)
        : CVokUnknown<IContentHolder>(boss)
    {
    }
};

} // namespace

HOST_IMPLEMENTATION(ContentHolder, kContentHolderImpl);
