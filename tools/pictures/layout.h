// Where each drawing lies on its sheet, as art/sheets.json gives it. All lengths are pixels of the
// reference class.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane {

struct FrameLayout {
  std::string name;
  /// The stored rectangle, on the sheet.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  /// The stored rectangle's corner within the drawing.
  int offsetX = 0;
  int offsetY = 0;
  /// The whole drawing, transparent borders included.
  double untrimmedWidth = 0;
  double untrimmedHeight = 0;
};

struct SheetLayout {
  std::string stem;
  /// Tells apart the sheets that share a stem; may be empty.
  std::string letter;
  int width = 0;
  int height = 0;
  /// In the byte order of their names, which is the order of the frame numbers.
  std::vector<FrameLayout> frames;

  /// Names the folder of the drawings and begins the name of the picture file.
  std::string family() const { return stem + letter; }
};

/// Throws if the file is malformed or has a length that cannot be halved.
std::vector<SheetLayout> readLayout(const std::filesystem::path& file);

}  // namespace quorvane
