/*
 * Two commands that write to listed items, one setting their transform matrices and one a boolean
 * flag, with the data object that carries the matrices. Each command gathers and checks the
 * interfaces of all its items in a first loop and writes in a second, so a refusal changes
 * nothing.
 */
#include "host/items/SpreadScriptCmds.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <cmath>
#include <vector>

namespace {

class TransformValuesCmdData final : public CVokUnknown<ITransformValuesCmdData> {
public:
    using CVokUnknown<ITransformValuesCmdData>::CVokUnknown;
    void SetTransforms(const std::vector<VokMatrix>& matrices) override { fMatrices = matrices; }
    const std::vector<VokMatrix>& GetTransforms() const override { return fMatrices; }

private:
    std::vector<VokMatrix> fMatrices;
};

class SetItemTransformCmd final : public Command {
public:
    using Command::Command;

    void Execute() override
    {
        const UIDList& items = GetItemList();
        const std::vector<VokMatrix>& matrices = Data<ITransformValuesCmdData>().GetTransforms();
        // One matrix serves every item; otherwise matrix i belongs to item i. Four items take 1 or
        // 4 matrices, while 3 are refused.
        const bool oneForAll = matrices.size() == 1;
        bool sound = oneForAll || matrices.size() == std::size_t(items.Length());
        bool storable = true;
        std::vector<InterfacePtr<ITransform>> transforms;
        // A wrong count keeps the loop from starting, so the index into matrices stays in range.
        for (int32 i = 0; sound && storable && i < items.Length(); ++i) {
            InterfacePtr<ITransform> transform(items.GetRef(i));
            sound = bool(transform);
            storable = matrices[oneForAll ? 0 : std::size_t(i)].IsStorable();
            transforms.push_back(std::move(transform));
        }
        if (!sound || !storable) {
            // A wrong count or a missing ITransform gives the generic error, even if the matrix is
            // unstorable too.
            ErrorUtils::VokSetGlobalErrorCode(sound ? kUnstorableTransformError : kGenericFailure);
            return;
        }
        for (std::size_t i = 0; i < transforms.size(); ++i)
            transforms[i]->SetInnerToParentMatrix(matrices[oneForAll ? 0 : i]);
    }
};

class SetSpreadMasterFlagCmd final : public Command {
public:
    using Command::Command;

    void Execute() override
    {
        const UIDList& items = GetItemList();
        std::vector<InterfacePtr<IBoolData>> flags;
        for (int32 i = 0; i < items.Length(); ++i) {
            // Asked for under its own ID, because IBoolData is a general type that also carries
            // the command's value below.
            InterfacePtr<IBoolData> flag(items.GetRef(i), IID_ISPREADMASTERFLAGDATA);
            if (!flag) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            flags.push_back(std::move(flag));
        }
        const bool16 value = Data<IBoolData>().Get();
        for (const InterfacePtr<IBoolData>& flag : flags)
            flag->Set(value);
    }
};

} // namespace

HOST_IMPLEMENTATION(TransformValuesCmdData, kTransformValuesCmdDataImpl);
HOST_IMPLEMENTATION(SetItemTransformCmd, kSetItemTransformCmdImpl);
HOST_IMPLEMENTATION(SetSpreadMasterFlagCmd, kSetSpreadMasterFlagCmdImpl);
