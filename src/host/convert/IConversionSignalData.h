#pragma once
// The data of the phase-2 conversion signal: the document that was converted and the format
// in which each plug-in's data was written.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/om/VersionID.h"
#include "host/scripting/ScriptInfo.h"

#include <vector>

class IConversionSignalData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x18a};

    virtual void Set(const UIDRef& document, const std::vector<VersionID>& olderFormats) = 0;
    virtual const UIDRef& GetDocumentRef() const = 0;
    /// Whether the document holds data of the plug-in that was converted; format then holds the
    /// version that data was written in.
    virtual bool16 GetPluginFormat(PluginID plugin, FormatID& format) const = 0;
};

/// Carries ISignalMgr and IConversionSignalData.
inline constexpr ClassID kConversionSignalMgrBoss{0x11106};
inline constexpr ImplementationID kConversionSignalDataImpl{0x1110b};

namespace ConversionServices {
/// Tells the phase-2 responders that the opened document's data of olderFormats was
/// converted; nothing when it is empty. Adds no undo step.
void SendPhase2Signal(IDataBase* db, const std::vector<VersionID>& olderFormats);
} // namespace ConversionServices
