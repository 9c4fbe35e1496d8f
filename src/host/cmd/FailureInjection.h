#pragma once
// For tests of how commands survive a failing step: the n-th command processed inside an
// outermost command or sequence after Arm (at any depth, counted from 1) fails once, either by
// setting kGenericFailure in place of running, or by throwing InjectedFailure after Execute.
// Only C++ reaches it; nothing in scripts or files does.

#include "host/base/Types.h"

#include <stdexcept>

namespace CmdUtils::FailureInjection {
enum class Way { kError, kException };

struct InjectedFailure : std::runtime_error {
    InjectedFailure()
        : std::runtime_error("injected command failure")
    {
    }
};

void Arm(int32 n, Way way);
/// Disarms; answers whether the failure was injected since Arm.
bool Disarm();
} // namespace CmdUtils::FailureInjection
