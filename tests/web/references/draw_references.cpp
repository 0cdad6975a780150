// Writes what the desktop's canvas draws at the stops where the browser's drawing is held against
// it. Both hosts run the same app on a virtual clock, so each stop is reached by the same taps and
// drawn once everything on it has come to rest.
#include <iostream>

#include "support/driver.h"

namespace quorvane {
namespace {

/// Like the browser's virtual clock, it lets time pass until nothing is due.
void comeToRest(Driver& driver) {
  driver.waitUntil([&] { return !driver.engine().nextDue(); }, "nothing more to be due");
}

void drawStops(Driver& driver, const std::filesystem::path& folder) {
  const auto save = [&](const char* name) {
    comeToRest(driver);
    driver.savePng(folder / (std::string(name) + ".png"));
  };
  driver.openChapter(1);
  save("story");
  driver.openModel();
  save("model");
  driver.playToSummary();
  save("summary");
  driver.choose("tickIcon");
  driver.openPuzzle(1);
  driver.choose("Yes");
  driver.choose("Check Answer");
  save("popup");
}

}  // namespace
}  // namespace quorvane

/// The browser's page, as tests/web/drawing.test.mjs opens it: a window of this size on a computer.
int main(int argc, char* argv[]) {
  using namespace quorvane;
  try {
    if (argc != 2) throw std::invalid_argument("usage: draw_references DIR");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Driver driver({.size = phone, .device = chromebookDevice});
    drawStops(driver, folder);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "draw_references: " << error.what() << '\n';
    return 1;
  }
}
