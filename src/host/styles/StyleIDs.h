#pragma once
// Implementation IDs of the host's style-list data and the key tree.

#include "host/base/IDs.h"
#include "host/om/VersionID.h"

/// The host's style-list editor, whose stored data (a workspace's default preset name) has a
/// format of its own.
inline constexpr PluginID kGenericPresetEditorPluginID{0x16301};
inline constexpr VersionID kPresetEditorFormatVersion{kGenericPresetEditorPluginID, 5, 8};

/// IStyleListCmdData on a command; not stored.
inline constexpr ImplementationID kStyleListCmdDataImpl{0x11000};
/// IDefaultPresetNameData on a workspace; stored.
inline constexpr ImplementationID kDefaultPresetNameDataImpl{0x11001};
/// IStringValueData stored with its object, and undone: a style's name.
inline constexpr ImplementationID kPersistStringValueDataImpl{0x11002};
inline constexpr ImplementationID kKeyTreeImpl{0x11003};
inline constexpr ImplementationID kKeyTreeWriterUtilsImpl{0x11004};
