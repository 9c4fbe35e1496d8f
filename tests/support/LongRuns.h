#pragma once
// The settings in the environment that make the randomised tests run long
// (QUIRE_RANDOM_STEPS, QUIRE_RANDOM_SEED, QUIRE_DAMAGE_RUNS, ...).

#include "host/base/Types.h"

#include <cstdlib>

/// The positive whole number the environment gives under name, else fallback.
inline int32 PositiveSetting(const char* name, int32 fallback)
{
    const char* asked = std::getenv(name);
    const int32 value = asked ? std::atoi(asked) : 0;
    return value > 0 ? value : fallback;
}

/// The unsigned number the environment gives under name, else fallback.
inline uint32 SeedSetting(const char* name, uint32 fallback)
{
    const char* asked = std::getenv(name);
    return asked ? uint32(std::strtoul(asked, nullptr, 10)) : fallback;
}

/// QUIRE_RANDOM_SEED moves the seeds of a randomised test by 100,000 a step, so that runs of
/// different seeds share none.
inline uint32 RandomSeedShift()
{
    return SeedSetting("QUIRE_RANDOM_SEED", 0) * 100000u;
}
