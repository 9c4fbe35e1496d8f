#pragma once
// What the application is handed at start-up that it cannot do itself: the document file
// format and the drawing of files, both adapters; and where the user's settings live.

#include <filesystem>

class IDocumentFiles;
class IFileDrawing;

namespace AppServices {
/// nullptr when the application was started without it; scripts then say so.
const IDocumentFiles* DocumentFiles();
const IFileDrawing* FileDrawing();
/// The folder of "Page Sizes/New Page Sizes.xml" and "defaults.quire"; empty for none.
const std::filesystem::path& SettingsFolder();

/// Not owned: each must outlive the application, or be set back to nullptr first.
void SetDocumentFiles(const IDocumentFiles* files);
void SetFileDrawing(const IFileDrawing* drawing);
void SetSettingsFolder(std::filesystem::path folder);
} // namespace AppServices
