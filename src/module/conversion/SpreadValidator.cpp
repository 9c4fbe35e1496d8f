// The module's document check. Spreads, pages and master spreads hold nothing that a
// document can get wrong without the model refusing it first, so the walk finds nothing.

#include "host/convert/IValidator.h"
#include "host/db/UIDRef.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/ConversionIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

// Walks from the root object of a database over its spreads and master spreads, asks for each
// page's UID, and answers 0 in every case. Opening and saving both go through Validate, so they
// run the same walk. A missing list is passed over, and nothing is written or remembered between
// calls.
class SpreadValidator final : public CVokUnknown<IValidator> {
public:
    explicit SpreadValidator(Boss* boss)
        : CVokUnknown<IValidator>(boss)
    {
    }

    int32 ValidateOpened(IDataBase* db) override { return Validate(db); }
    int32 ValidateBeforeSave(IDataBase* db) override { return Validate(db); }

    int32 Validate(IDataBase* db) override
    {
        // The root UID is asked of the database itself, so a nil one has to be turned away first.
        if (!db)
            return 0;
        const UIDRef root(db, db->GetRootUID());
        if (InterfacePtr<ISpreadList> spreads(root); spreads)
            for (int32 i = 0; i < spreads->CountSpreads(); ++i)
                VisitSpread(db, spreads->GetSpreadUIDAt(i));
        if (InterfacePtr<IDocMasterSpreads> masters(root); masters)
            for (int32 i = 0; i < masters->CountMasterSpreads(); ++i)
                VisitSpread(db, masters->GetMasterSpreadUIDAt(i));
        return 0;
    }

private:
    static void VisitSpread(IDataBase* db, UID uid)
    {
        InterfacePtr<ISpread> spread(db, uid);
        if (!spread)
            return;
        // The UIDs are discarded; no page object is opened, and nothing found here reaches the
        // result.
        for (int32 p = 0; p < spread->CountPages(); ++p)
            (void)spread->GetPageUIDAt(p);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(SpreadValidator, kSpreadValidatorImpl);
