#pragma once
// The file drawing of the application on the file port: spreads into PNG, SVG or PDF files,
// documents into PDF files.

#include "app/views/FileDrawing.h"

#include <memory>

std::unique_ptr<IFileDrawing> MakeCairoFileDrawing();
