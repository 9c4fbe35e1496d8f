#include "host/files/FileTypeRegistry.h"

#include <map>

namespace {
std::map<int32, FileTypeRegistry::FileType>& Types()
{
    static std::map<int32, FileTypeRegistry::FileType> types;
    return types;
}

const FileTypeRegistry::FileType& Find(int32 id)
{
    static const FileTypeRegistry::FileType none;
    auto found = Types().find(id);
    return found == Types().end() ? none : found->second;
}
} // namespace

void FileTypeRegistry::Register(int32 fileTypeID, FileType fileType)
{
    Types()[fileTypeID] = std::move(fileType);
}

uint32 FileTypeRegistry::GetCurrentFileCreator(int32 id)
{
    return Find(id).creator;
}

uint32 FileTypeRegistry::GetCurrentFileType(int32 id)
{
    return Find(id).type;
}

char FileTypeRegistry::GetCurrentMagicByte(int32 id)
{
    return Find(id).magicByte;
}

VokString FileTypeRegistry::GetCurrentFileExtension(int32 id)
{
    return VokString(Find(id).extension);
}
