// Which of the module's stored records changed form between its versions, and their
// rewriting when an older document is opened.

#include "host/convert/CConversionProvider.h"
#include "host/convert/ConversionIDs.h"
#include "module/interfaces/ids/ConversionIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <array>

namespace {

// Rewrites stored records of older versions into their newer layout, one version step at a time.
// The steps, their version ranges and the implementations they touch all come from kSteps, which
// is indexed by the Step values, so the enum and the table must keep the same order. Affects
// decides both what is reported as affected and what is rewritten, which keeps the two answers in
// agreement. The rewriting reads old fields from one stream and writes new ones to another, and
// keeps no state between records.
enum Step : int32 { kGridStep = 0, kHostCountStep = 1, kPageRectStep = 2, kPageSizeRealsStep = 3 };

// There are always two implementation slots; a step that touches only one implementation names it
// twice, as the host count step does.
struct VersionStep {
    VersionID from;
    VersionID to;
    std::array<ImplementationID, 2> impls;
};

// The last two rows end at the same version but start from different ones, because their page size
// was stored differently. They are alternatives, not links of a chain.
constexpr VersionStep kSteps[] = {
    {{kPageModelPluginID, 0, 921}, {kPageModelPluginID, 1, 4}, {kSessionGridPrefsImpl, kDocGridPrefsImpl}},
    {{kPageModelPluginID, 1, 4}, {kPageModelPluginID, 1, 13}, {kHostLegacyCountImpl, kHostLegacyCountImpl}},
    {{kPageModelPluginID, 9, 8}, {kPageModelPluginID, 11, 2},
        {kSessionPageSetupPrefsImpl, kDocPageSetupPrefsImpl}},
    {{kPageModelPluginID, 11, 1}, {kPageModelPluginID, 11, 2},
        {kSessionPageSetupPrefsImpl, kDocPageSetupPrefsImpl}},
};
constexpr int32 kStepCount = int32(std::size(kSteps));

/// The page width of the records that kept only the height and the scales.
constexpr VokReal kOldFixedPageWidth = 612.0;

// The same transfer function serves both directions: it fills value from the input stream, then
// writes it to the output. T follows from the function passed in.
template <class T> void Copy(IVokStream* in, IVokStream* out, void (IVokStream::*xfer)(T&))
{
    T value{};
    (in->*xfer)(value);
    (out->*xfer)(value);
}

/// One spacing and subdivision count became a horizontal and a vertical pair, and the grid
/// learnt to lie in back.
void RewriteGrid(IVokStream* in, IVokStream* out)
{
    // The order of the transfer calls is the record layout, so the old fields must be read exactly
    // in this order.
    bool16 shown = kFalse;
    VokReal spacing = 0;
    int32 subdivisions = 0;
    int32 colorIndex = 0;
    in->XferBool16(shown);
    in->XferReal(spacing);
    in->XferInt32(subdivisions);
    in->XferInt32(colorIndex);

    bool16 inBack = kTrue;
    // The colour index now precedes the spacings. An old spacing of 72 with 8 subdivisions is
    // written as 72, 8, 72, 8, so both directions look as before.
    out->XferBool16(shown);
    out->XferInt32(colorIndex);
    out->XferBool16(inBack);
    out->XferReal(spacing);
    out->XferInt32(subdivisions);
    out->XferReal(spacing);
    out->XferInt32(subdivisions);
}

void RewritePageSetup(int32 step, IVokStream* in, IVokStream* out)
{
    VokPageSize size;
    if (step == kPageRectStep) {
        VokRect rect;
        in->XferRect(rect);
        // Only the extent survives: a rectangle from 10 to 510 across gives a width of 500, and
        // its position is dropped.
        size = VokPageSize(rect.Width(), rect.Height());
    } else {
        VokReal height = 0, hScale = 0, vScale = 0;
        int32 dropped = 0;
        in->XferReal(height);
        in->XferReal(hScale);
        in->XferReal(vScale);
        // The value is not used, but it must be read to bring the stream to the fields copied
        // below.
        in->XferInt32(dropped);
        size = VokPageSize(kOldFixedPageWidth, height, hScale, vScale);
    }
    out->XferPageSize(size);

    // Orientation, page count, pages per spread, spread option, binding, binding option,
    // bleed, uniform bleed, slug, uniform slug, start page number, intent.
    Copy(in, out, &IVokStream::XferBool16);
    Copy(in, out, &IVokStream::XferInt32);
    Copy(in, out, &IVokStream::XferInt32);
    Copy(in, out, &IVokStream::XferBool16);
    Copy(in, out, &IVokStream::XferInt32);
    Copy(in, out, &IVokStream::XferBool16);
    Copy(in, out, &IVokStream::XferRect);
    Copy(in, out, &IVokStream::XferBool16);
    Copy(in, out, &IVokStream::XferRect);
    Copy(in, out, &IVokStream::XferBool16);
    Copy(in, out, &IVokStream::XferInt32);
    Copy(in, out, &IVokStream::XferInt32);
}

class SpreadConversionProvider final : public CConversionProvider {
public:
    explicit SpreadConversionProvider(Boss* boss)
        : CConversionProvider(kPageModelPluginID, boss)
    {
    }

    int32 CountVersionSteps() const override { return kStepCount; }

    void GetVersionStep(int32 step, VersionID& from, VersionID& to) const override
    {
        // For a step outside the table, from and to keep what the caller put in them.
        if (step < 0 || step >= kStepCount)
            return;
        from = kSteps[step].from;
        to = kSteps[step].to;
    }

    int32 AffectsImplementation(ImplementationID impl, ClassID, int32 step) const override
    {
        return Affects(impl, step) ? 1 : 0;
    }

    ImplementationID RewriteImplementationData(ImplementationID impl, ClassID, int32 step, int32 length,
        IVokStream* in, IVokStream* out, ConversionIteration&) override
    {
        if (!Affects(impl, step) || length < 1 || !in || !out)
            return impl;
        switch (step) {
        case kGridStep:
            RewriteGrid(in, out);
            break;
        // Nothing is read here: the new record is a count of zero, whatever the old one held.
        case kHostCountStep: {
            int32 count = 0;
            out->XferInt32(count);
            break;
        }
        // Serves both page setup steps. A new step with another layout needs its own case, or its
        // data would be read as a page setup.
        default:
            RewritePageSetup(step, in, out);
            break;
        }
        return impl;
    }

private:
    static bool Affects(ImplementationID impl, int32 step)
    {
        if (step < 0 || step >= kStepCount)
            return false;
        const auto& impls = kSteps[step].impls;
        return std::find(impls.begin(), impls.end(), impl) != impls.end();
    }
};

} // namespace

REGISTER_IMPLEMENTATION(SpreadConversionProvider, kSpreadConversionProviderImpl);
