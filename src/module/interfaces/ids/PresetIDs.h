#pragma once
// IDs of the document presets: their list manager, objects, commands, responders, lock
// information and script objects.

#include "host/base/IDs.h"

// Preset objects: every preset of a list, and the first one.
inline constexpr ClassID kDocStyleBoss{0x569};
inline constexpr ClassID kDefaultDocStyleBoss{0x576};

// Commands of the preset list, and the changes they announce (protocol IGenStlEdtListMgr).
inline constexpr ClassID kDocAddStyleCmdBoss{0x56a};
inline constexpr ClassID kDocSetStyleNameCmdBoss{0x56b};
inline constexpr ClassID kDocDeleteStyleCmdBoss{0x56c};
inline constexpr ClassID kDocEditStyleCmdBoss{0x56d};
inline constexpr ClassID kDocSetDefaultStyleNameCmdBoss{0x573};
inline constexpr ClassID kDocStyleAddedChange{0x56a};
inline constexpr ClassID kDocStyleRenamedChange{0x56b};
inline constexpr ClassID kDocStyleListChange{0x56c};

/// What the list manager tells the editor this kind of style is.
inline constexpr ClassID kDocStyleEditorKind{0x56e};
/// The file type of exported presets.
inline constexpr int32 kDocPresetFileType = 0x129;

inline constexpr ImplementationID kDocStyleListMgrImpl{0x5e1};
inline constexpr ImplementationID kDocSetStyleNameCmdImpl{0x5e2};
inline constexpr ImplementationID kDocAddStyleCmdImpl{0x5e3};
inline constexpr ImplementationID kDocDeleteStyleCmdImpl{0x5e4};
inline constexpr ImplementationID kDocEditStyleCmdImpl{0x5e5};
inline constexpr ImplementationID kSaveDocumentStyleDataCmdImpl{0x5e6};
inline constexpr ImplementationID kDocStyleLockInfoImpl{0x5e7};
inline constexpr ImplementationID kDocStyleScriptImpl{0x5e9};
inline constexpr ImplementationID kDocSetDefaultStyleNameCmdImpl{0x5ea};
inline constexpr ImplementationID kDocNewDocUsingStyleCmdImpl{0x5eb};
inline constexpr ImplementationID kDocStylesPhase2ConversionImpl{0x5ed};
inline constexpr ImplementationID kDocStyleScriptProviderImpl{0x5f2};
inline constexpr ImplementationID kDocStylesNewWSResponderImpl{0x5c9};

namespace PresetScriptCode {
inline constexpr ScriptID kPresetType = FourCC("cDsy");
} // namespace PresetScriptCode
