// The JSON file that tells the app where each frame lies on a sheet.
#pragma once

#include <filesystem>

#include "density.h"
#include "layout.h"

namespace quorvane {

void writeDescriptor(const SheetLayout& sheet, Density density, const std::filesystem::path& file);

}  // namespace quorvane
