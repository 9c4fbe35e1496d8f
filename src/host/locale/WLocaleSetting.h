#pragma once
// The locale the application runs in: it decides defaults such as units and page sizes.

#include "host/base/Types.h"

/// Four bytes: a feature set, a variant of it and a 16-bit language code.
struct VokLocaleId {
    /// 1 is the feature set with metric defaults and the east Asian page sizes.
    uint8 featureSet = 0;
    /// 0x02 and 0xff leave out the page sizes for cards, discs, tablets and the web.
    uint8 variant = 0;
    uint16 language = 1;

    bool operator==(const VokLocaleId&) const = default;
};

inline constexpr uint8 kVariantWithoutMediaSizes = 0x02;
inline constexpr uint8 kVariantNone = 0xff;

namespace WLocaleSetting {
/// The locale now in force; read it at each use, since it may change while the program runs.
VokLocaleId GetLocale();
void SetLocale(const VokLocaleId& locale);
} // namespace WLocaleSetting
