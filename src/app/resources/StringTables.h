#pragma once
// The application's texts: translations of string keys, and the numbered string tables of
// plug-ins (their error messages). Tables, no logic.

#include "host/base/VokString.h"
#include "host/resources/StringResources.h"

#include <initializer_list>

struct Translation {
    const char* key;
    const char* text;
};

/// Returns true, so that a static initializer can call it.
inline bool AddTranslations(std::initializer_list<Translation> entries)
{
    for (const Translation& t : entries)
        StringTable::Add(t.key, t.text);
    return true;
}

/// Returns true, so that a static initializer can call it.
inline bool AddFeatureSetTranslations(uint8 featureSet, std::initializer_list<Translation> entries)
{
    for (const Translation& t : entries)
        StringTable::AddForFeatureSet(featureSet, t.key, t.text);
    return true;
}

#define QUIRE_STRINGS_CAT2(a, b) a##b
#define QUIRE_STRINGS_CAT(a, b) QUIRE_STRINGS_CAT2(a, b)
/// QUIRE_TRANSLATIONS({{"kKey", "Text"}, ...});
#define QUIRE_TRANSLATIONS(...)                                                                              \
    [[maybe_unused]] static const bool QUIRE_STRINGS_CAT(kTranslations_, __LINE__)                           \
        = AddTranslations(__VA_ARGS__)
/// QUIRE_FEATURE_SET_TRANSLATIONS(1, {{"kKey", "Text"}, ...}); texts of locales of that set.
#define QUIRE_FEATURE_SET_TRANSLATIONS(set, ...)                                                             \
    [[maybe_unused]] static const bool QUIRE_STRINGS_CAT(kSetTranslations_, __LINE__)                        \
        = AddFeatureSetTranslations(set, __VA_ARGS__)
/// QUIRE_PLUGIN_STRINGS(plugin, tableID, {{code, "Message.", "What to do."}, ...});
#define QUIRE_PLUGIN_STRINGS(plugin, table, ...)                                                             \
    [[maybe_unused]] static const bool QUIRE_STRINGS_CAT(kPluginStrings_, __LINE__)                          \
        = PluginResources::AddStringTable(plugin, table, __VA_ARGS__)
