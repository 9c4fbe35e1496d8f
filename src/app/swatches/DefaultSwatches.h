#pragma once
// The swatches every new workspace starts with.

#include "host/base/VokString.h"
#include "host/swatches/ISwatchPaint.h"

#include <span>

struct DefaultSwatch {
    const char* name;
    RGBColor color;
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
