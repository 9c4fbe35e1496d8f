#pragma once
// The numbered string tables of plug-ins: each plug-in's resource file holds tables of texts
// under a table ID, each text under a number (an error code, a message number). The
// application supplies them from its resource tables; plug-ins read them through the host.

#include "host/base/IDs.h"

#include <initializer_list>
#include <string>

struct StringResource {
    int32 id = 0;
    std::string text;
    /// A longer explanation of the text; may be empty.
    std::string description;
};

namespace PluginResources {
/// Adds entries to the plug-in's table; an entry whose number is there already replaces it.
/// Returns true, so that a static initializer can call it.
bool AddStringTable(PluginID plugin, int32 tableID, std::initializer_list<StringResource> entries);
/// nullptr when the plug-in has no such table or the table no entry of that number.
const StringResource* FindString(PluginID plugin, int32 tableID, int32 id);
} // namespace PluginResources
