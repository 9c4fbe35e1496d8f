#pragma once
// The application's preferences and presets in the settings folder: "defaults.quire", a
// file of the document format that holds the defaults database as it was saved.

#include "app/document/DocumentFiles.h"
#include "host/session/ISession.h"

#include <filesystem>

namespace StoredDefaults {
/// The file in the settings folder.
std::filesystem::path FilePath(const std::filesystem::path& settingsFolder);

/// Writes the session's defaults database to the file, making the folder when it is missing.
DocumentFileResult Save(
    const IDocumentFiles& files, const ISession& session, const std::filesystem::path& file);

/// Gives the session's workspace the stored workspace's preferences and preset list; the
/// presets are made afresh in the session's database, in their stored order, replacing those
/// it has. Nothing changes when the file cannot be read.
DocumentFileResult Restore(const IDocumentFiles& files, ISession& session, const std::filesystem::path& file);
} // namespace StoredDefaults
