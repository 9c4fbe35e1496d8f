#pragma once
// The locale the application runs in: a feature set, a variant byte and a language code. It
// decides defaults such as units, bindings and page sizes.

#include "host/base/Types.h"

struct VokLocaleId {
    /// 0 the default set; 1 brings millimetre defaults, right-to-left binding and the east
    /// Asian page sizes.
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
/// Set by the application before it makes preferences that depend on the locale.
void SetLocale(const VokLocaleId& locale);
} // namespace WLocaleSetting
