// The packer is what stands between a careless edit under art/ and a clipped picture in the app.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "sheet_painter.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Packing : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(artDir_ / "shapes"); }
  void TearDown() override { fs::remove_all(artDir_); }

  /// Packs a 40 x 40 drawing of which the middle 20 x 20 is stored.
  Bitmap pack(const std::string& shape, const std::string& viewBox = "0 0 40 40") const {
    // The temporary stream closes at the end of this statement, so the drawing is wholly written
    // before paintSheet runs.
    std::ofstream(artDir_ / "shapes/square.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << viewBox << "'>" << shape
        << "</svg>";
    const SheetLayout sheet{.stem = "shapes",
                            .width = 30,
                            .height = 30,
                            .frames = {{"square", 2, 6, 20, 20, 10, 10, 40, 40}}};
    return paintSheet(sheet, Density{3200}, artDir_);
  }

 private:
  // The process id keeps test processes that run side by side out of each other's directories.
  fs::path artDir_ = fs::temp_directory_path() / ("quorvane-art-" + std::to_string(getpid()));
};

TEST_F(Packing, MovesTheStoredPartOfADrawingOntoItsRectangle) {
  // The frame puts the stored square, 10 to 30 in the drawing, at (2, 6) on the sheet. Density
  // 3200 doubles that: 4 to 44 across, 12 to 52 down.
  const PixelBox ink = pack("<path d='M10 10 H30 V30 H10 Z'/>").inkBox();
  EXPECT_THAT(ink, testing::FieldsAre(4, 12, 44, 52));
}

TEST_F(Packing, RefusesADrawingThatWouldNotShowWhole) {
  // Each path passes one side of the stored square by a single unit: left, top, right, then
  // bottom.
  for (const char* shape :
       {"<path d='M9 10 H30 V30 H9 Z'/>", "<path d='M10 9 H30 V30 H10 Z'/>",
        "<path d='M10 10 H31 V30 H10 Z'/>", "<path d='M10 10 H30 V31 H10 Z'/>"}) {
    EXPECT_THAT([&] { pack(shape); }, ThrowsMessage<std::runtime_error>(HasSubstr("stores only")))
        << shape;
  }
  EXPECT_THAT([&] { pack(""); }, ThrowsMessage<std::runtime_error>(HasSubstr("blank")));
  // The circle spans 18 to 22, inside the stored square, so only the width of 50 against the
  // frame's 40 is wrong.
  EXPECT_THAT([&] { pack("<circle cx='20' cy='20' r='2'/>", "0 0 50 40"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("viewBox")));
}

}  // namespace
}  // namespace quorvane
