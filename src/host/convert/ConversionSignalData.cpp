/*
 * Tells the phase-2 responders which document was converted, and from which formats to which.
 * SendPhase2Signal fills the data interface on the signal manager's boss and then sends through
 * that manager, so the data travels with the signal. Responders ask it for one plug-in at a time.
 */
#include "host/convert/ConversionIDs.h"
#include "host/convert/IConversionSignalData.h"
#include "host/db/IDataBase.h"
#include "host/db/Transaction.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/signals/ISignalMgr.h"

namespace {

bool16 FindFormat(const std::vector<VersionID>& formats, PluginID plugin, FormatID& format)
{
    // The format is written only after a match, so a caller's value survives a failed lookup.
    const VersionID* found = FindVersion(formats, plugin);
    if (!found)
        return kFalse;
    format = {found->major, found->minor};
    return kTrue;
}

class ConversionSignalData final : public CVokUnknown<IConversionSignalData> {
public:
    using CVokUnknown::CVokUnknown;

    void Set(const UIDRef& document, const std::vector<VersionID>& olderFormats,
        const std::vector<VersionID>& targetFormats) override
    {
        fDocument = document;
        fFormats = olderFormats;
        fTargets = targetFormats;
    }
    const UIDRef& GetDocumentRef() const override { return fDocument; }
    bool16 GetPluginFormat(PluginID plugin, FormatID& format) const override
    {
        return FindFormat(fFormats, plugin, format);
    }
    bool16 GetTargetPluginFormat(PluginID plugin, FormatID& format) const override
    {
        FormatID written;
        // A target is given only for a plug-in that also has an older format. One found in the
        // targets alone gets kFalse, with its format untouched.
        return FindFormat(fFormats, plugin, written) && FindFormat(fTargets, plugin, format) ? kTrue : kFalse;
    }

private:
    UIDRef fDocument;
    std::vector<VersionID> fFormats;
    std::vector<VersionID> fTargets;
};

} // namespace

HOST_IMPLEMENTATION(ConversionSignalData, kConversionSignalDataImpl);

void ConversionServices::SendPhase2Signal(const UIDRef& converted, const std::vector<VersionID>& olderFormats,
    const std::vector<VersionID>& targetFormats)
{
    if (!converted.GetDataBase() || olderFormats.empty())
        return;
    InterfacePtr<ISignalMgr> mgr(
        static_cast<ISignalMgr*>(CreateObject(kConversionSignalMgrBoss, ISignalMgr::kIID)));
    InterfacePtr<IConversionSignalData> data(mgr.get(), IConversionSignalData::kIID);
    if (!mgr || !data)
        return;
    // Opened before the send, so that changes responders make during it fall within this one
    // transaction, which ends when the function returns.
    TransactionScope scope(VokString("Convert Document"), UndoMode::kNoStep);
    // Must precede Send, or responders would find an empty document reference and no formats.
    data->Set(converted, olderFormats, targetFormats);
    mgr->Send(kConversionPhase2Signal);
}
