// Makes the sprite sheets and their descriptors, at every density, from the drawings under art/.
#include <exception>
#include <filesystem>
#include <iostream>

#include "density.h"
#include "descriptor.h"
#include "layout.h"
#include "sheet_painter.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

/// Off and on, side by side. The app halves this sheet itself, so it has no descriptor.
SheetLayout radioButtonLayout() {
  constexpr int side = 160;
  const auto square = [](const char* name, int x) {
    return FrameLayout{.name = name,
                       .x = x,
                       .width = side,
                       .height = side,
                       .untrimmedWidth = side,
                       .untrimmedHeight = side};
  };
  return {.stem = "radioButton",
          .width = 2 * side,
          .height = side,
          .frames = {square("off", 0), square("on", side)}};
}

void packSheets(const fs::path& artDir, const fs::path& outDir) {
  const std::vector<SheetLayout> sheets = readLayout(artDir / "sheets.json");
  fs::create_directories(outDir);
  for (const Density density : densities) {
    const std::string sizeClass = density.name();
    for (const SheetLayout& sheet : sheets) {
      paintSheet(sheet, density, artDir).writePng(outDir / (sheet.family() + sizeClass + ".png"));
      writeDescriptor(sheet, density,
                      outDir / (sheet.stem + "Data" + sheet.letter + sizeClass + ".json"));
    }
    paintSheet(radioButtonLayout(), density, artDir)
        .writePng(outDir / (sizeClass + "radioButtonSheet.png"));
  }
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_sheets ART_DIR OUT_DIR\n";
    return 2;
  }
  try {
    quorvane::packSheets(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
