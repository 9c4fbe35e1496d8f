// The application's page numbering preference: section numbers until absolute numbering is
// chosen. It is kept with the application's defaults, and a change is undone with the command
// that made it.

#include "app/sections/SectionIDs.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/sections/IPageNumberingPrefs.h"

namespace {

class PageNumberingPrefs final : public CVokUnknown<IPageNumberingPrefs> {
public:
    using CVokUnknown<IPageNumberingPrefs>::CVokUnknown;
    bool16 GetAbsoluteNumbering() const override { return fAbsolute; }
    void SetAbsoluteNumbering(bool16 absolute) override
    {
        absolute = absolute ? kTrue : kFalse;
        if (absolute == fAbsolute)
            return;
        PreDirty();
        fAbsolute = absolute;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferBool16(fAbsolute); }

private:
    bool16 fAbsolute = kFalse;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(PageNumberingPrefs, kPageNumberingPrefsImpl);
