/*
 * Registers the file type of exported document presets through a lambda run during static
 * initialization.
 */
#include "host/files/FileTypeRegistry.h"
#include "module/interfaces/ids/PresetIDs.h"

namespace {

// Exported document presets.
[[maybe_unused]] const bool kPresetFileRegistered = [] {
    FileTypeRegistry::Register(kDocPresetFileType, {FourCC("Qure").value, FourCC("QDST").value, 'D', "dcst"});
    return true;
}();

} // namespace
