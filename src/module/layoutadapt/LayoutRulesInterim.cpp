// Interim until the layout rules are merged: pages keep their items where they are.

#include "module/layoutadapt/LayoutRules.h"

ErrorCode ApplyLayoutRule(const UIDRef&, const UIDList&, const UIDList&, const std::vector<VokMatrix>&,
    const VokRect&, const VokMatrix&, const VokRect&, const VokMatrix&, const VokRect&, const VokRect&, bool)
{
    return kNoError;
}
