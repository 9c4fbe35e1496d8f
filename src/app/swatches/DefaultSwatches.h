#pragma once
// The swatches every new workspace starts with.

#include "host/base/VokString.h"
#include "host/swatches/ISwatchPaint.h"

#include <array>
#include <span>

struct DefaultSwatch {
    const char* name;
    RGBColor color;
    /// The process colour (cyan, magenta, yellow, black) it is kept as, where that is not
    /// what its screen colour gives: the standard colours that a document's intent renames.
    std::array<VokReal, 4> process{-1, -1, -1, -1};
};

/// In list order; preferences pick their default colours by these indices.
std::span<const DefaultSwatch> DefaultSwatches();

/// While one lives, new swatch lists start empty: a document being read brings its own
/// swatches, and making the defaults would take UIDs that its objects hold.
class DefaultSwatchesSuppressor {
public:
    DefaultSwatchesSuppressor();
    ~DefaultSwatchesSuppressor();
    DefaultSwatchesSuppressor(const DefaultSwatchesSuppressor&) = delete;
    DefaultSwatchesSuppressor& operator=(const DefaultSwatchesSuppressor&) = delete;

    static bool IsActive();
};
