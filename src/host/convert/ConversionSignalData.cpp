#include "host/convert/ConversionIDs.h"
#include "host/convert/IConversionSignalData.h"
#include "host/db/IDataBase.h"
#include "host/db/Transaction.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/signals/ISignalMgr.h"

#include <algorithm>

namespace {

class ConversionSignalData final : public CVokUnknown<IConversionSignalData> {
public:
    using CVokUnknown::CVokUnknown;

    void Set(const UIDRef& document, const std::vector<VersionID>& olderFormats) override
    {
        fDocument = document;
        fFormats = olderFormats;
    }
    const UIDRef& GetDocumentRef() const override { return fDocument; }
    bool16 GetPluginFormat(PluginID plugin, FormatID& format) const override
    {
        auto it = std::find_if(
            fFormats.begin(), fFormats.end(), [&](const VersionID& v) { return v.plugin == plugin; });
        if (it == fFormats.end())
            return kFalse;
        format = {it->major, it->minor};
        return kTrue;
    }

private:
    UIDRef fDocument;
    std::vector<VersionID> fFormats;
};

} // namespace

HOST_IMPLEMENTATION(ConversionSignalData, kConversionSignalDataImpl);

void ConversionServices::SendPhase2Signal(IDataBase* db, const std::vector<VersionID>& olderFormats)
{
    if (!db || olderFormats.empty())
        return;
    InterfacePtr<ISignalMgr> mgr(
        static_cast<ISignalMgr*>(CreateObject(kConversionSignalMgrBoss, ISignalMgr::kIID)));
    InterfacePtr<IConversionSignalData> data(mgr.get(), IConversionSignalData::kIID);
    if (!mgr || !data)
        return;
    TransactionScope scope(VokString("Convert Document"), UndoMode::kNoStep);
    data->Set(UIDRef(db, db->GetRootUID()), olderFormats);
    mgr->SetSignal(kConversionPhase2Signal);
    mgr->CollectResponders();
    while (mgr->CountPendingResponders() > 0)
        if (mgr->CallNextResponder() != kNoError)
            break;
    mgr->EndSignal();
}
