// Turns the SVG drawings of one family into its sheet.
#pragma once

#include <filesystem>

#include "bitmap.h"
#include "density.h"
#include "layout.h"

namespace quorvane {

/// Throws if a drawing is missing or blank, is not of its frame's untrimmed size, or has ink
/// outside its stored rectangle.
Bitmap paintSheet(const SheetLayout& sheet, Density density, const std::filesystem::path& artDir);

}  // namespace quorvane
