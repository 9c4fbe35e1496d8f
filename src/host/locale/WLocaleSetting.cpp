/*
 * Keeps one process-wide locale value that reads copy and writes replace.
 */
#include "host/locale/WLocaleSetting.h"

namespace {
VokLocaleId gLocale;
}

VokLocaleId WLocaleSetting::GetLocale()
{
    return gLocale;
}

void WLocaleSetting::SetLocale(const VokLocaleId& locale)
{
    gLocale = locale;
}
