#pragma once
// What a plug-in tells the document converter about its stored data: the steps by which its
// format changed, which implementations each step touches, and how their data is rewritten.

#include "host/db/IVokStream.h"
#include "host/om/IVokUnknown.h"
#include "host/om/VersionID.h"

/// Where the converter stands with the stream it asks to have rewritten.
struct ConversionIteration {
    /// The rewrites the stream has had before this one while the document was opened.
    int32 rewritesBefore = 0;
};

class IConversionProvider : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11100};

    /// The plug-in whose format the steps describe.
    virtual PluginID GetPluginID() const = 0;
    virtual int32 CountVersionSteps() const = 0;
    /// Leaves from and to unchanged for a step outside 0 to CountVersionSteps() - 1.
    virtual void GetVersionStep(int32 step, VersionID& from, VersionID& to) const = 0;
    /// 1 when the implementation's data is rewritten at the step, else 0.
    virtual int32 AffectsImplementation(ImplementationID impl, ClassID cls, int32 step) const = 0;
    /// Reads the old data from in and writes its new form to out; whatever it leaves unread
    /// follows its output unchanged. Answers the implementation the data now belongs to.
    virtual ImplementationID RewriteImplementationData(ImplementationID impl, ClassID cls, int32 step,
        int32 length, IVokStream* in, IVokStream* out, ConversionIteration& iteration)
        = 0;
};
