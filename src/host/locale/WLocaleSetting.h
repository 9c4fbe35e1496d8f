#pragma once
// The application's locale: a feature set, a variant byte and a language code. Defaults for
// new preferences depend on it.

#include "host/base/Types.h"

struct VokLocaleId {
    /// 0 the default set; 1 brings millimetre defaults and right-to-left binding.
    uint8 featureSet = 0;
    /// 0x02 and 0xff leave out the card, tablet and web page sizes.
    uint8 variant = 0;
    uint16 language = 1;

    bool operator==(const VokLocaleId&) const = default;
};

namespace WLocaleSetting {
VokLocaleId GetLocale();
/// Set by the application before it makes preferences that depend on the locale.
void SetLocale(const VokLocaleId& locale);
} // namespace WLocaleSetting
