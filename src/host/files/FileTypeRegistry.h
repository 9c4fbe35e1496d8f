#pragma once
// The kinds of file the application writes, by file type ID: the creator and type codes, the
// magic byte and the extension each is written with now. Unknown IDs answer zeros and an
// empty extension.

#include "host/base/Types.h"
#include "host/base/VokString.h"

namespace FileTypeRegistry {

struct FileType {
    uint32 creator = 0;
    uint32 type = 0;
    char magicByte = 0;
    /// Without the dot.
    std::string extension;
};

/// Replaces what the ID was registered with before.
void Register(int32 fileTypeID, FileType fileType);

uint32 GetCurrentFileCreator(int32 fileTypeID);
uint32 GetCurrentFileType(int32 fileTypeID);
char GetCurrentMagicByte(int32 fileTypeID);
VokString GetCurrentFileExtension(int32 fileTypeID);

} // namespace FileTypeRegistry
