#include "host/resources/StringResources.h"

#include <map>
#include <tuple>

namespace {
using Key = std::tuple<uint32, int32, int32>;

std::map<Key, StringResource>& Tables()
{
    static std::map<Key, StringResource> tables;
    return tables;
}
} // namespace

bool PluginResources::AddStringTable(
    PluginID plugin, int32 tableID, std::initializer_list<StringResource> entries)
{
    for (const StringResource& e : entries)
        Tables().insert_or_assign(Key{plugin.Get(), tableID, e.id}, e);
    return true;
}

const StringResource* PluginResources::FindString(PluginID plugin, int32 tableID, int32 id)
{
    auto it = Tables().find(Key{plugin.Get(), tableID, id});
    return it == Tables().end() ? nullptr : &it->second;
}
