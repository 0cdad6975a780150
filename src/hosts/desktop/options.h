// The desktop program's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/host.h"

namespace quorvane {

struct Options {
  bool help = false;
  std::optional<Size> size;
  DeviceInfo device = chromebookDevice;
  std::optional<std::filesystem::path> documents;
};

extern const char* const usage;

/// The arguments come without the program's name. Throws std::invalid_argument with a line for the
/// user.
Options parseOptions(std::span<const char* const> arguments);

/// Reads "WxH", or throws likewise.
Size parseSize(std::string_view text);

}  // namespace quorvane
