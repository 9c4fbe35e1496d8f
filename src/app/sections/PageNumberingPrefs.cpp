// The application's page numbering preference: section numbers until absolute numbering is
// chosen. It holds its choice for the session and is not stored with the defaults: defaults files
// saved without it could then no longer be read, since the reader refuses a file that lacks a
// stored implementation's data.

#include "app/sections/SectionIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/sections/IPageNumberingPrefs.h"

namespace {

class PageNumberingPrefs final : public CVokUnknown<IPageNumberingPrefs> {
public:
    using CVokUnknown<IPageNumberingPrefs>::CVokUnknown;
    bool16 GetAbsoluteNumbering() const override { return fAbsolute; }
    void SetAbsoluteNumbering(bool16 absolute) override { fAbsolute = absolute ? kTrue : kFalse; }

private:
    bool16 fAbsolute = kFalse;
};

} // namespace

HOST_IMPLEMENTATION(PageNumberingPrefs, kPageNumberingPrefsImpl);
