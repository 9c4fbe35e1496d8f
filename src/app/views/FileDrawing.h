#pragma once
// Drawing spreads into picture and document files. The application's scripts reach the file
// formats only through this interface; an adapter implements it.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

#include <filesystem>
#include <string>

/// How a spread is drawn: the screen mode, the scale, and whether for output (no guides, grids
/// or other screen-only marks).
struct DrawFileOptions {
    enum class Mode { kNormal, kPreview, kBleed, kSlug };
    Mode mode = Mode::kNormal;
    /// The scale: pixels of a picture, or points of a PDF or SVG page, per point drawn. Grids and
    /// guides show or hide by it as a view at that zoom.
    VokReal zoom = 1.0;
    bool output = false;
};

class IFileDrawing {
public:
    virtual ~IFileDrawing() = default;

    /// Draws one spread (or master spread) to path: PNG, SVG or PDF by its extension. An empty
    /// answer on success, else a sentence for the user; on failure no file is left at path.
    virtual std::string DrawSpread(
        const UIDRef& spread, const std::filesystem::path& path, const DrawFileOptions& options) const = 0;

    /// Draws every regular spread of the document in db to one PDF file, a page for each spread.
    virtual std::string DrawDocument(IDataBase* db, const std::filesystem::path& path) const = 0;
};
