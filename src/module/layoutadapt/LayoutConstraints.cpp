// The constraints of a page item and the command that edits those of several items.
//
// Stream of the constraints: one byte, the horizontal flags in bits 4 to 6 and the vertical
// ones in bits 0 to 2, stored as read.

#include "host/cmd/Command.h"
#include "host/db/IVokStream.h"
#include "host/db/UIDRef.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/cmddata/ISetLayoutConstraintsCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {
constexpr uint8 kDirectionFlags = 0x07;
constexpr int kHorizontalShift = 4;
/// Bits of the command data's mask that ask for a reset.
constexpr uint8 kHorizontalReset = 0x80;
// Bits 3 and 7 lie outside both groups of flags, so the resets and the flag bits of both
// directions fit into one mask byte.
constexpr uint8 kVerticalReset = 0x08;
constexpr uint8 kAllFlags = kLayoutConstraintPinStart | kLayoutConstraintFixedSize | kLayoutConstraintPinEnd;
constexpr uint8 kEdgeFlags = kLayoutConstraintPinStart | kLayoutConstraintPinEnd;

/// Keeps at least one of the three flags free: all three cannot hold together.
uint8 StorableFlags(uint8 flags)
{
    // Bits above the three flags are dropped before the test. A full set then loses its end pin
    // and is stored as start pin plus fixed size.
    const uint8 v = flags & kDirectionFlags;
    return v == kAllFlags ? uint8(kLayoutConstraintPinStart | kLayoutConstraintFixedSize) : v;
}
} // namespace

class LayoutConstraints final : public CVokUnknown<ILayoutConstraints> {
public:
    explicit LayoutConstraints(Boss* boss)
        : CVokUnknown<ILayoutConstraints>(boss)
    {
    }

    void ResetHorizontalConstraint() override { SetHorizontalConstraint(kLayoutConstraintDefault); }
    void SetHorizontalConstraint(uint8 flags) override
    {
        const uint8 v = StorableFlags(flags);
        // The comparison uses the storable form, so setting a value the item already has leaves
        // the object undirtied.
        if (v == GetHorizontalConstraint())
            return;
        // Has to come before the assignment: it announces the change to the persistent object
        // while the old value is still in place.
        PreDirty(kInvalidImpl, true);
        // Keeps the vertical bits and replaces the rest: 0x21 with a new v of 3 becomes 0x31.
        fConstraints = uint8((fConstraints & kDirectionFlags) | (v << kHorizontalShift));
    }
    uint8 GetHorizontalConstraint() const override
    {
        return (fConstraints >> kHorizontalShift) & kDirectionFlags;
    }

    void ResetVerticalConstraint() override { SetVerticalConstraint(kLayoutConstraintDefault); }
    void SetVerticalConstraint(uint8 flags) override
    {
        const uint8 v = StorableFlags(flags);
        if (v == GetVerticalConstraint())
            return;
        PreDirty(kInvalidImpl, true);
        fConstraints = uint8((fConstraints & (kDirectionFlags << kHorizontalShift)) | v);
    }
    uint8 GetVerticalConstraint() const override { return fConstraints & kDirectionFlags; }

    // The stream decides the direction, so this one call both loads and saves. A loaded direction
    // with all three flags set is answered as it stands until the next set of that direction
    // rewrites it.
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferUInt8(fConstraints); }

private:
    uint8 fConstraints = uint8(kLayoutConstraintDefault << kHorizontalShift | kLayoutConstraintDefault);
};

// Collects an edit in three bytes laid out like the constraints: the mask marks flags to fix, the
// values say on or off, and the toggles mark flags to flip. The setters never leave a flag both
// masked and toggled, since the later request for a flag replaces the earlier one.
class SetLayoutConstraintsCmdData final : public CVokUnknown<ISetLayoutConstraintsCmdData> {
public:
    explicit SetLayoutConstraintsCmdData(Boss* boss)
        : CVokUnknown<ISetLayoutConstraintsCmdData>(boss)
    {
    }

    void SetHorizontalFlags(int32 pinStart, int32 fixedSize, int32 pinEnd) override
    {
        SetFlags({pinStart, fixedSize, pinEnd}, kHorizontalShift, kHorizontalReset);
    }
    void SetVerticalFlags(int32 pinStart, int32 fixedSize, int32 pinEnd) override
    {
        SetFlags({pinStart, fixedSize, pinEnd}, 0, kVerticalReset);
    }
    void ResetHorizontalConstraint() override
    {
        // 0x0f keeps the vertical half, its reset bit included. Old bits may stay in fValues,
        // because the command reads them only under the mask.
        fMask = uint8((fMask & 0x0f) | kHorizontalReset);
        fToggles &= 0x0f;
    }
    void ResetVerticalConstraint() override
    {
        fMask = uint8((fMask & 0xf8) | kVerticalReset);
        fToggles &= 0xf0;
    }
    uint8 GetMask() const override { return fMask; }
    uint8 GetValues() const override { return fValues; }
    uint8 GetToggles() const override { return fToggles; }
    void CopyFrom(const ISetLayoutConstraintsCmdData* other) override
    {
        fMask = other->GetMask();
        fValues = other->GetValues();
        fToggles = other->GetToggles();
    }

private:
    struct Changes {
        int32 pinStart, fixedSize, pinEnd;
    };

    // Requests add up over several calls. A kept flag retains its earlier request, a toggle flips,
    // and of the other numbers zero means off and the rest mean on.
    void SetFlags(const Changes& changes, int shift, uint8 resetBit)
    {
        const std::pair<int32, uint8> perFlag[] = {
            {changes.pinStart, kLayoutConstraintPinStart},
            {changes.fixedSize, kLayoutConstraintFixedSize},
            {changes.pinEnd, kLayoutConstraintPinEnd},
        };
        for (const auto& [change, flag] : perFlag) {
            if (change == kKeepFlag)
                continue;
            const uint8 bit = uint8(flag << shift);
            // One flag that is not kept withdraws the direction's pending reset; its other flags
            // then stay as each item has them instead of going to the default.
            fMask &= uint8(~resetBit);
            if (change == kToggleFlag) {
                // Exclusive or, so toggling the same flag twice cancels out. Leaving the mask also
                // drops an earlier fixed value for this flag.
                fToggles ^= bit;
                fMask &= uint8(~bit);
                continue;
            }
            fMask |= bit;
            fToggles &= uint8(~bit);
            fValues = change ? uint8(fValues | bit) : uint8(fValues & ~bit);
        }
    }

    uint8 fMask = 0;
    uint8 fValues = 0;
    uint8 fToggles = 0;
};

// Applies one collected edit to each item from that item's own old flags, so a toggle over a mixed
// list turns a flag on for some items and off for others.
class SetLayoutConstraintsCmd final : public Command {
public:
    using Command::Command;

protected:
    void Execute() override
    {
        const auto& data = Data<ISetLayoutConstraintsCmdData>();
        const UIDList& items = GetItemList();
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<ILayoutConstraints> constraints(items.GetRef(i), ILayoutConstraints::kIID);
            // Items without layout constraints are passed over, and the rest of the list is still
            // edited.
            if (!constraints)
                continue;
            ApplyVertical(data, constraints.get());
            ApplyHorizontal(data, constraints.get());
        }
    }

    void DoNotify() override
    {
        InterfacePtr<IModelChangeUtils> changes = QueryUtils<IModelChangeUtils>();
        IDataBase* db = GetItemList().GetDataBase();
        // Each protocol is announced once for the whole list, whether or not a flag really
        // changed.
        for (VokIID protocol : {kLayoutConstraintsChangedProtocol, kPageItemAttributesProtocol})
            changes->AnnounceDatabaseChange(db, GetClass(this), protocol, this, nullptr);
    }

    VokString CreateName() override { return VokString::Key("kSetLayoutConstraintsCmdString"); }

private:
    /// The direction's new flags: the toggles applied, then the masked flags fixed. A result
    /// with all three flags gives up the flag that was not toggled.
    static uint8 NewFlags(uint8 old, uint8 mask, uint8 values, uint8 toggles)
    {
        // In bits: old 101, toggles 010, mask 001 and values 000 give 111 after the toggle, then
        // 110 once the masked bit is fixed to 0. The last mask removes the high bits that ~ sets.
        const uint8 result = uint8((~mask & (old ^ toggles)) | (values & mask)) & kDirectionFlags;
        if (result != kAllFlags)
            return result;
        // Edge pins are tested first. With start pin and fixed size held, toggling the end pin on
        // leaves both pins and frees the size; if a pin and the fixed size are toggled together,
        // the pins win as well.
        if (toggles & kEdgeFlags)
            return kLayoutConstraintPinStart | kLayoutConstraintPinEnd;
        if (toggles)
            return kLayoutConstraintPinStart | kLayoutConstraintFixedSize;
        // A full set without toggles goes out unchanged, and StorableFlags in the setter then
        // takes away its end pin.
        return result;
    }

    static void ApplyVertical(const ISetLayoutConstraintsCmdData& data, ILayoutConstraints* constraints)
    {
        // A pending reset means that the data holds no fixed or toggled flags for this direction,
        // so returning early loses no request.
        if (data.GetMask() & kVerticalReset) {
            constraints->ResetVerticalConstraint();
            return;
        }
        const uint8 mask = data.GetMask() & kDirectionFlags;
        constraints->SetVerticalConstraint(NewFlags(constraints->GetVerticalConstraint(), mask,
            data.GetValues() & mask, data.GetToggles() & kDirectionFlags));
    }

    static void ApplyHorizontal(const ISetLayoutConstraintsCmdData& data, ILayoutConstraints* constraints)
    {
        if (data.GetMask() & kHorizontalReset) {
            constraints->ResetHorizontalConstraint();
            return;
        }
        // The shift brings bits 4 to 6 down to 0 to 2, so that NewFlags serves both directions. It
        // also brings the reset bit down to bit 3, which kDirectionFlags cuts off.
        const uint8 mask = (data.GetMask() >> kHorizontalShift) & kDirectionFlags;
        constraints->SetHorizontalConstraint(NewFlags(constraints->GetHorizontalConstraint(), mask,
            (data.GetValues() >> kHorizontalShift) & mask,
            (data.GetToggles() >> kHorizontalShift) & kDirectionFlags));
    }
};

// Registered as persistent because its byte goes through ReadWrite; the command and its data have
// no stream.
REGISTER_PERSIST_IMPLEMENTATION(LayoutConstraints, kLayoutConstraintsImpl);
REGISTER_IMPLEMENTATION(SetLayoutConstraintsCmdData, kSetLayoutConstraintsCmdDataImpl);
REGISTER_IMPLEMENTATION(SetLayoutConstraintsCmd, kSetLayoutConstraintsCmdImpl);
